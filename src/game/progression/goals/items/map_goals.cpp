/*
 * Measures goals about opened sectors and tiles. The sector and tile-count goals reread the
 * current total at the start and on each event, so saved progress is replaced.
 * OpenBuildingGoalItem has no total to read and adds up matching tiles one by one.
 */
#include "game/progression/goals/items/map_goals.h"

#include "game/economy/buildings/hex_building.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

void OpenAllSectorsGoalItem::Initialize() {
    SetTarget(mapSectors->MaxSector());
    const auto recount = [this] { Reach(mapSectors->Current()); };
    mapSectors->CurrentSectorChanged.Subscribe(this, recount);
    recount();
}

void OpenAllHexesInSectorGoalItem::Initialize() {
    int tiles = 0;
    for (const auto& [hex, tile] : map->Tiles()) {
        if (tile->Sector() == info.targetValueN) ++tiles;
    }
    // The target is the sector's tile count, while targetValueN is the sector itself: sector 2
    // with 14 tiles gives a target of 14.
    SetTarget(tiles);
    const auto recount = [this] { Reach(map->OpenTileCount(info.targetValueN)); };
    map->Opened.Subscribe(this, recount);
    recount();
}

void OpenAllHexesGoalItem::Initialize() {
    SetTarget(map->Tiles().Count());
    const auto recount = [this] { Reach(map->OpenTileCount()); };
    map->Opened.Subscribe(this, recount);
    recount();
}

void OpenBuildingGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    map->Opened.Subscribe(this, &OpenBuildingGoalItem::OnOpened);
    // Tiles already open go through OnOpened again below, so keeping the saved progress would
    // count them twice.
    RestartCount();
    for (const auto& [hex, tile] : map->Tiles()) {
        if (tile->Open()) OnOpened(hex);
    }
}

void OpenBuildingGoalItem::OnOpened(Hex hex) {
    const IHexBuilding* building = map->TryGetBuilding(hex);
    if (building && building->BuildingData().guid == info.BuildingNGuid()) Count(1);
}

}  // namespace tanwick::game
