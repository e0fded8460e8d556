/*
 * Holds the records of one level between its JSON file and the code that builds a map from them.
 * `Load` replaces what is held, keying the tiles by hex and keeping the other records in plain
 * lists, and `GetData` puts it all together again as a copy. The setters and adders fill the same
 * members by hand, and every path is built from the one asset name.
 */
#include "game/map/level_file/map_data_layer.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/resources.h"

namespace tanwick::game {
namespace {

// For "abc" this gives "Levels/abc.json", the name under which the file is read, looked up and
// reported.
std::string AssetOf(std::string_view filename) {
    return MapDataLayer::Path(filename) + ".json";
}

MapData::Placed PlacedAt(Hex position) {
    return {position.q, position.r};
}

}  // namespace

std::string MapDataLayer::Path(std::string_view filename) {
    return "Levels/" + std::string(filename);
}

MapData MapDataLayer::DeserializeMapData(std::string_view filename) {
    return Resources::ReadJson<MapData>(AssetOf(filename), JsonReader::Full);
}

void MapDataLayer::Refuse(std::string_view filename, std::string_view reason) {
    throw AssetError(AssetOf(filename), reason);
}

MapDataLayer& MapDataLayer::Load(std::string_view filename) {
    // The file is read before anything is cleared, so a read that throws leaves the earlier level
    // in place.
    MapData data = DeserializeMapData(filename);
    tiles.Clear();
    for (const MapData::TileData& tile : data.tiles) {
        // `Add` reports a hex that is already taken. The check has to be made here, since once the
        // tiles are keyed by hex a second one can no longer be seen.
        if (!tiles.Add(tile.Position(), tile)) Refuse(filename, fmt::format("two tiles at ({}, {})", tile.q, tile.r));
    }
    buildings = std::move(data.buildings);
    warehousesData = std::move(data.warehousesData);
    questsData = std::move(data.questsData);
    goalsData = std::move(data.goalsData);
    mountainsData = std::move(data.mountainsData);
    return *this;
}

MapData MapDataLayer::GetData() const {
    // The values follow the order in which `MapData` declares its members, with the tiles left
    // empty for the loop below. Reordering the members there means reordering them here.
    MapData data{{}, buildings, warehousesData, questsData, goalsData, mountainsData};
    for (const auto& [position, tile] : tiles) data.tiles.push_back(tile);
    return data;
}

std::string MapDataLayer::RelativePath(std::string_view filename) {
    return "Resources/" + AssetOf(filename);
}

std::string MapDataLayer::AssetsPath(std::string_view filename) {
    return "Assets/" + RelativePath(filename);
}

std::filesystem::path MapDataLayer::FullPath(std::string_view filename) {
    return Resources::FileOf(AssetOf(filename));
}

bool MapDataLayer::FileExists(std::string_view filename) {
    return Resources::Exists(AssetOf(filename));
}

MapDataLayer& MapDataLayer::SetTiles(const std::vector<Hex>& positions) {
    tiles.Clear();
    // Sector 0 is one that `FindMapFault` reports, so each tile needs a `SetSector` before the
    // level can be built.
    for (const Hex position : positions) tiles.Set(position, {PlacedAt(position)});
    return *this;
}

MapDataLayer& MapDataLayer::SetOpenTile(Hex position, bool isOpen) {
    // The tile must already be there, from `SetTiles` or `Load`.
    tiles.At(position).open = isOpen;
    return *this;
}

MapDataLayer& MapDataLayer::SetSector(Hex position, int sector) {
    tiles.At(position).sector = sector;
    return *this;
}

void MapDataLayer::ClearBuildings() {
    buildings.clear();
    warehousesData.clear();
    questsData.clear();
    goalsData.clear();
    mountainsData.clear();
}

void MapDataLayer::AddBuilding(Hex position, std::string resourceType) {
    buildings.push_back({PlacedAt(position), std::move(resourceType)});
}

void MapDataLayer::AddWarehouse(Hex position, MapData::Items resourcesOnInit) {
    warehousesData.push_back({PlacedAt(position), std::move(resourcesOnInit)});
}

void MapDataLayer::AddQuest(Hex position, MapData::Items tasks, MapData::Items awards, int lockBySector,
                            int openHexesCountAfterUnlockSector, int repeatOpenHexesCount, float repeatInterval) {
    // `Placed` is the base, so its value comes first, and the rest follow the declaration order of
    // `QuestData`. The three ints in a row would swap without a compile error.
    questsData.push_back({PlacedAt(position), std::move(tasks), std::move(awards), lockBySector,
                          openHexesCountAfterUnlockSector, repeatOpenHexesCount, repeatInterval});
}

void MapDataLayer::AddGoal(Hex position) {
    goalsData.push_back(PlacedAt(position));
}

void MapDataLayer::AddMountains(Hex position, int numberMountains, float size, float rotation) {
    mountainsData.push_back({PlacedAt(position), numberMountains, size, rotation});
}

}  // namespace tanwick::game
