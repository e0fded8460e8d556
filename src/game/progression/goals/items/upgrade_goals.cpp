/*
 * Measures goals about bought upgrades and inventory levels. Most start from a total held by a
 * service or item, which replaces the saved progress.
 */
#include "game/progression/goals/items/upgrade_goals.h"

#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

void BuySoftUpgradeNTimes::Initialize() {
    SetTarget(info.targetValueN);
    upgradesService->OnBought.Subscribe(this, [this] { Count(1); });
    // Sets the starting count, to which OnBought adds: with 3 already bought, the next purchase
    // makes 4, whatever was saved.
    Reach(upgradesService->BoughtCount());
}

void BuyAllSoftUpgradesGoalItem::Initialize() {
    SetTarget(upgradesService->LevelSoftUpgradesCount());
    const auto recount = [this] { Reach(upgradesService->BoughtCount()); };
    upgradesService->OnBought.Subscribe(this, recount);
    recount();
}

void UpgradeInventoryItemToNLevel::Initialize() {
    InventoryItem* item = inventory->GetItemByGuid(info.InventoryItemGuid());
    if (!item) return;
    SetTarget(info.targetValueN);
    const auto recount = [this, item] { Reach(item->Level()); };
    item->OnUpgradeOnly.Subscribe(this, recount);
    recount();
}

void UpgradeAnyInventoryItemNTimesGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    // Earlier upgrades are known only from the saved progress, so the count goes on from there
    // without a restart.
    for (InventoryItem& item : inventory->Items()) item.OnUpgradeOnly.Subscribe(this, [this] { Count(1); });
}

}  // namespace tanwick::game
