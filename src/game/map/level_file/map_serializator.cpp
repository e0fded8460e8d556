/*
 * Rebuilds the world from a level file. `Load` empties the roots, reads and checks the records,
 * makes the tiles, and then makes each building and gives it the extra records found at its hex.
 * The base class holds this sequence, while `MapSerializator` supplies the two steps that create
 * objects through the container. Objects are made only after the check has passed, and the later
 * steps rely on what it has ruled out.
 */
#include "game/map/level_file/map_serializator.h"

#include <vector>

#include "engine/inject/container.h"
#include "game/economy/buildings/building_templates.h"
#include "game/economy/buildings/kinds/mountains.h"
#include "game/economy/buildings/kinds/warehouse.h"
#include "game/economy/quests/quest_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/map/level_file/map_faults.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

std::vector<PriceAward> ToPriceAwards(const MapData::Items& items) {
    std::vector<PriceAward> awards;
    for (const MapData::ResourceItemData& item : items) awards.push_back({item.resourceType, item.amount});
    return awards;
}

/// A destroyed object lasts until the end of the frame, so it also leaves the root under which the map is sought.
void RemoveAtOnce(GameObject& object) {
    // The object is switched off and moved to the scene root first, so a search under the map's
    // roots in the same frame no longer finds it.
    object.SetActive(false);
    object.SetParent(Scenes().Root());
    object.Destroy();
}

}  // namespace

// The old map goes first, so a file that is refused leaves the world empty and not with the
// previous level. Two tiles on one hex are refused while the data layer loads; the other faults
// are found by `FindMapFault`.
template <class DataLayer>
void BaseMapSerializator<DataLayer>::Load(std::string_view level) {
    ClearMap();
    const MapData mapData = mapDataLayer.Load(level).GetData();
    if (const auto fault = FindMapFault(mapData, buildingsSettings)) DataLayer::Refuse(level, *fault);

    for (const MapData::TileData& tile : mapData.tiles) InstantiateTile(tile);
    for (const MapData::BuildingData& record : mapData.buildings) {
        // The building comes back with its hex already set, which `ParseWarehouse` needs in order
        // to find its record.
        IHexLayoutable& building = InstantiateBuilding(record);
        ParseWarehouse(mapData, building);
        ParseQuest(mapData, record, building);
        ParseMountains(mapData, record, building);
    }
}

template <class DataLayer>
void BaseMapSerializator<DataLayer>::ClearMap() {
    const WorldHierarchyProvider& world = worldHierarchyProvider;
    for (const auto* tile : world.tileRoot->GetComponentsInChildren<HexTile>()) RemoveAtOnce(tile->gameObject());
    // Loaded buildings start inactive, so a search without this flag would miss them and they
    // would stay beside those of the next level.
    for (const auto* building : world.buildingRoot->GetComponentsInChildren<IHexBuilding>(Search::IncludeInactive)) {
        RemoveAtOnce(building->gameObject());
    }
}

template <class DataLayer>
void BaseMapSerializator<DataLayer>::InstantiateTile(const MapData::TileData& tileData) {
    InstantiateTile(tileData.q, tileData.r, tileData.open, tileData.sector);
}

template <class DataLayer>
GameObject& BaseMapSerializator<DataLayer>::InstantiateTile(int q, int r, bool open, int sector) {
    // The creation is left to the derived class; the position, open state and sector are set here
    // for whichever tile it returns.
    HexTile& tile = InstantiateTileTemplate(tileTemplate, *worldHierarchyProvider.tileRoot);
    tile.SetCubePosition({q, r});
    if (open) tile.RestoreOpen();
    tile.SetSector(sector);
    return tile.gameObject();
}

template <class DataLayer>
void BaseMapSerializator<DataLayer>::ParseWarehouse(const MapData& mapData, IHexLayoutable& building) {
    // Looks up by the building's own hex, where the quest and mountains versions use the record's.
    // In `Load` the two are the same.
    const auto* record = MapData::At(mapData.warehousesData, building.CubePosition());
    if (!record) return;
    // `FindMapFault` lets a warehouse record through only on a building of the warehouse kind.
    building.gameObject().RequireComponent<Warehouse>().SetResourcesOnInit(ToPriceAwards(record->resourcesOnInit));
}

// Copies the quest record into the component. Tasks and awards are replaced as whole lists, so
// nothing set on them by the template remains.
template <class DataLayer>
void BaseMapSerializator<DataLayer>::ParseQuest(const MapData& mapData, const MapData::BuildingData& buildingData,
                                                IHexLayoutable& building) {
    const auto* record = MapData::At(mapData.questsData, buildingData.Position());
    if (!record) return;
    auto& quest = building.gameObject().RequireComponent<QuestBuilding>();
    quest.tasks = ToPriceAwards(record->tasks);
    quest.awards = ToPriceAwards(record->awards);
    quest.SetLockBySector(record->lockBySector);
    quest.openHexesCountAfterUnlockSector = record->openHexesCountAfterUnlockSector;
    quest.repeatOpenHexesCount = record->repeatOpenHexesCount;
    quest.repeatInterval = record->repeatInterval;
}

template <class DataLayer>
void BaseMapSerializator<DataLayer>::ParseMountains(const MapData& mapData, const MapData::BuildingData& buildingData,
                                                    IHexLayoutable& building) {
    const auto* record = MapData::At(mapData.mountainsData, buildingData.Position());
    if (!record) return;
    auto& mountains = building.gameObject().RequireComponent<Mountains>();
    mountains.SetNumber(record->numberMountains);
    mountains.SetSize(record->size);
    mountains.SetRotation(record->rotation);
}

// The member templates are defined in this file, and the header declares this instantiation as
// extern. Another data layer would need a line of its own here, and would have to offer `Load`,
// `GetData` and `Refuse`.
template class BaseMapSerializator<MapDataLayer>;

HexTile& MapSerializator::InstantiateTileTemplate(const Template<HexTile>& original, GameObject& parent) {
    return instantiator.Instantiate(original, parent);
}

IHexLayoutable& MapSerializator::InstantiateBuilding(const MapData::BuildingData& buildingData) {
    // The entry is dereferenced without a test because `FindMapFault` has already refused
    // buildings of an unknown type. A caller that skips that check must make sure the GUID is
    // known.
    const auto& entry = *buildingsSettings.GetByGuid(buildingData.resourceType);
    BuildingBase& building =
        instantiator.InstantiateInactive(BuildingTemplate(entry), *worldHierarchyProvider.buildingRoot);
    // Set before returning, since the map is keyed by this hex and the extra records are found by
    // it.
    building.SetCubePosition(buildingData.Position());
    return building;
}

}  // namespace tanwick::game
