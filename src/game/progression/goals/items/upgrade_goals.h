#pragma once

#include "game/progression/goals/items/base_goal_item.h"

namespace tanwick::game {

class InventoryFeature;
class LevelUpgradesService;

/// Buy N of the level's upgrades. Those already bought count.
class BuySoftUpgradeNTimes final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<LevelUpgradesService> upgradesService;
};

/// Buy all of the level's upgrades.
class BuyAllSoftUpgradesGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<LevelUpgradesService> upgradesService;
};

/// Bring the inventory item to level N.
class UpgradeInventoryItemToNLevel final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<InventoryFeature> inventory;
};

/// Upgrade inventory items N times. Unlocking one does not count.
class UpgradeAnyInventoryItemNTimesGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<InventoryFeature> inventory;
};

}  // namespace tanwick::game
