/*
 * Checks the records of a level against each other and against the building settings before
 * anything is built from them. Each building is examined in turn, then the sectors of the tiles,
 * and the first fault found ends the search. The helpers return the end of a sentence or nothing,
 * and `FindMapFault` puts the building's hex in front of it.
 */
#include "game/map/level_file/map_faults.h"

#include <set>

#include <fmt/core.h>

#include "game/foundation/identity/constants.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/map/level_file/map_data.h"

namespace tanwick::game {
namespace {

using Fault = std::optional<std::string>;

Fault SectorFault(const MapData& map) {
    // This also guards the loop below, which reads the last element of the set and needs one to
    // exist.
    if (map.tiles.empty()) return "it has no tiles";
    std::set<int> sectors;
    for (const MapData::TileData& tile : map.tiles) {
        if (tile.sector < 1) return fmt::format("the tile at ({}, {}) is in no sector", tile.q, tile.r);
        sectors.insert(tile.sector);
    }
    // Sectors must run from 1 without gaps. With tiles in 1, 2 and 4 the loop tries 1, 2 and 3,
    // and reports 3. The highest needs no test, as it came from a tile.
    for (int sector = 1; sector < *sectors.rbegin(); ++sector) {
        if (!sectors.contains(sector)) return fmt::format("sector {} has no tiles", sector);
    }
    return {};
}

Fault ItemsFault(const MapData::Items& items) {
    for (const MapData::ResourceItemData& item : items) {
        if (IdToGuidConverter::KindOf(item.resourceType) != GuidKind::Resource) {
            return fmt::format("names the unknown resource \"{}\"", item.resourceType);
        }
    }
    return {};
}

/// For what a building stores, which cannot be a currency of the wallet.
Fault GoodsFault(const MapData::Items& items) {
    using namespace Constants::ResourceConstant;
    for (const MapData::ResourceItemData& item : items) {
        if (item.resourceType == CoinGuid || item.resourceType == CrystalGuid) return "would store a currency";
    }
    return ItemsFault(items);
}

Fault BuildingFault(const MapData& map, const MapData::BuildingData& building, const BuildingsSettings& settings) {
    const Hex hex = building.Position();
    if (!MapData::At(map.tiles, hex)) return "stands on no tile";
    // `At` gives the first building on the hex, so of two on one hex the second fails here.
    // Addresses are compared, so `building` must be an element of `map.buildings` and not a copy.
    if (MapData::At(map.buildings, hex) != &building) return "shares its tile with another";
    const auto* entry = settings.GetByGuid(building.resourceType);
    if (!entry) return fmt::format("is of the unknown type \"{}\"", building.resourceType);

    const BuildingTypes kind = entry->buildingTypes;
    const auto* warehouse = MapData::At(map.warehousesData, hex);
    const auto* quest = MapData::At(map.questsData, hex);
    // An extra record must match the kind of its building, because the loader requires the
    // matching component on it. A building without its record passes.
    if (warehouse && kind != BuildingTypes::Warehouse) return "has the record of a warehouse";
    if (quest && kind != BuildingTypes::Quest) return "has the record of a quest site";
    if (MapData::At(map.mountainsData, hex) && kind != BuildingTypes::Mountains) return "has the record of mountains";

    // A quest record cannot be present as well, since one kind cannot have passed both checks
    // above.
    if (warehouse) return GoodsFault(warehouse->resourcesOnInit);
    if (!quest) return {};
    const Fault inTasks = GoodsFault(quest->tasks);
    // Awards skip the currency test, so a quest may pay out coins or crystals but may not ask for
    // them as tasks.
    return inTasks ? inTasks : ItemsFault(quest->awards);
}

}  // namespace

std::optional<std::string> FindMapFault(const MapData& map, const BuildingsSettings& settings) {
    for (const MapData::BuildingData& building : map.buildings) {
        if (const Fault fault = BuildingFault(map, building, settings)) {
            return fmt::format("the building at ({}, {}) {}", building.q, building.r, *fault);
        }
    }
    return SectorFault(map);
}

}  // namespace tanwick::game
