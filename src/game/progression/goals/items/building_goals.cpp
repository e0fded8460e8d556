/*
 * Measures goals about building levels and links between buildings. Each Initialize sets the
 * target before the first report, because Reach compares against it, and subscribes to later
 * changes. The two level goals keep the matching buildings and recompute from all of them at each
 * level-up, so saved progress is simply replaced. The link goal adds one per matching link
 * instead.
 */
#include "game/progression/goals/items/building_goals.h"

#include <algorithm>

#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connections_service.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

void UpgradeBuildingToLevelGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    for (IHexBuilding* building : map->GetAllBuildings()) {
        if (building->BuildingData().guid != info.BuildingNGuid()) continue;
        buildings.push_back(building);
        building->Level().OnLevelUp.Subscribe(this, &UpgradeBuildingToLevelGoalItem::Recount);
    }
    if (buildings.empty()) {
        // Left open, it would keep the level from ever ending.
        Log::Error("[Goals] The map has no building for goal {}, which counts as met", GoalData().itemIndex);
        Reach(info.targetValueN);
        return;
    }
    Recount();
}

void UpgradeBuildingToLevelGoalItem::Recount() {
    int highest = 0;
    // The best building decides: with levels 2, 5 and 3 and a target of 4, progress is 5 and the
    // goal is complete.
    for (const IHexBuilding* building : buildings) highest = std::max(highest, building->Level().Level());
    Reach(highest);
}

void UpgradeAllBuildingsInNSectorToMLevelGoalItem::Initialize() {
    for (const auto& [hex, building] : map->Buildings()) {
        if (!building->Generator() || map->GetHexTile(hex).Sector() != info.targetValueN) continue;
        buildings.push_back(building);
        building->Level().OnLevelUp.Subscribe(this, &UpgradeAllBuildingsInNSectorToMLevelGoalItem::Recount);
    }
    // The target is the number of buildings found, not their level. With none in the sector it is
    // 0, and the Recount below completes the goal at once.
    SetTarget(static_cast<int>(buildings.size()));
    Recount();
}

void UpgradeAllBuildingsInNSectorToMLevelGoalItem::Recount() {
    const auto isHighEnough = [this](const IHexBuilding* one) { return one->Level().Level() >= info.targetValueM; };
    // Progress counts buildings: for level 3, buildings at levels 3, 4 and 2 give 2 of 3.
    Reach(static_cast<int>(std::ranges::count_if(buildings, isHighEnough)));
}

void ConnectBuildingsGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    connectionsService->ConnectionAdded.Subscribe(this, &ConnectBuildingsGoalItem::OnConnectionAdded);
    // The loop below counts the existing links again. Without the restart, a saved progress of 2
    // and the same two links would give 4.
    RestartCount();
    for (const IConnection* connection : connectionsService->AllConnections()) OnConnectionAdded(*connection);
}

void ConnectBuildingsGoalItem::OnConnectionAdded(const IConnection& connection) {
    if (info.BuildingNGuid().empty() || info.BuildingMGuid().empty()) {
        Log::Error("Incorrect goal info for {0}. Found empty building types.",
                   "Gameplay.Goals.Items.ConnectBuildingsGoalItem");
    } else if (connection.From().Building().BuildingData().guid == info.BuildingNGuid() &&
               connection.To().Building().BuildingData().guid == info.BuildingMGuid()) {
        Count(1);
    }
}

}  // namespace tanwick::game
