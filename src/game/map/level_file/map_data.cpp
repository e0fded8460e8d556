/*
 * Ties each member of the level records to its key in the JSON. A record with a position lists its
 * hex first through `Placed::Fields`, then its own members, and the whole level lists its six
 * record lists.
 */
#include "game/map/level_file/map_data.h"

#include "engine/core/json.h"

namespace tanwick::game {

void MapData::Placed::Fields(JsonFields& f) {
    f("q", q)("r", r);
}

void MapData::TileData::Fields(JsonFields& f) {
    // `Fields` is not virtual and this one hides the base's, so without this call q and r would be
    // left out.
    Placed::Fields(f);
    f("open", open)("sector", sector);
}

void MapData::BuildingData::Fields(JsonFields& f) {
    Placed::Fields(f);
    f("resourceType", resourceType);
}

void MapData::ResourceItemData::Fields(JsonFields& f) {
    f("resourceType", resourceType)("amount", amount);
}

void MapData::WarehouseData::Fields(JsonFields& f) {
    Placed::Fields(f);
    f("resourcesOnInit", resourcesOnInit);
}

void MapData::QuestData::Fields(JsonFields& f) {
    Placed::Fields(f);
    f("tasks", tasks)("awards", awards)("lockBySector", lockBySector);
    f("openHexesCountAfterUnlockSector", openHexesCountAfterUnlockSector);
    f("repeatOpenHexesCount", repeatOpenHexesCount)("repeatInterval", repeatInterval);
}

void MapData::MountainsData::Fields(JsonFields& f) {
    Placed::Fields(f);
    f("numberMountains", numberMountains)("size", size)("rotation", rotation);
}

void MapData::Fields(JsonFields& f) {
    // Just these two lists go through `Required`; the other four take the plain call.
    f.Required("tiles", tiles).Required("buildings", buildings);
    f("warehousesData", warehousesData)("questsData", questsData);
    f("goalsData", goalsData)("mountainsData", mountainsData);
}

}  // namespace tanwick::game
