#pragma once

#include <vector>

#include "game/progression/goals/items/base_goal_item.h"

namespace tanwick::game {

class ConnectionsService;
class IConnection;
class IHexBuilding;
class Map;

/// Bring any building N to level N.
class UpgradeBuildingToLevelGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    void Recount();

    Inject<Map> map;
    std::vector<IHexBuilding*> buildings;
};

/// Bring every mine and factory of sector N to level M.
class UpgradeAllBuildingsInNSectorToMLevelGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    void Recount();

    Inject<Map> map;
    std::vector<IHexBuilding*> buildings;
};

/// Draw N links from a building N to a building M. Those already drawn count.
class ConnectBuildingsGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    void OnConnectionAdded(const IConnection& connection);

    Inject<ConnectionsService> connectionsService;
};

}  // namespace tanwick::game
