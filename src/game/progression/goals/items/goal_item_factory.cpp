/*
 * Chooses the goal class for a goal's type and has the container build it with the same two
 * arguments. The item keeps a reference to `info` but its own copy of `goalData`, so its later
 * progress doesn't reach the caller's record. Nothing is measured here: the target and the
 * subscriptions come with the item's Initialize, which the caller runs.
 */
#include "game/progression/goals/items/goal_item_factory.h"

#include <stdexcept>

#include "engine/inject/container.h"
#include "game/progression/goals/items/building_goals.h"
#include "game/progression/goals/items/map_goals.h"
#include "game/progression/goals/items/trade_goals.h"
#include "game/progression/goals/items/upgrade_goals.h"

namespace tanwick::game {

std::unique_ptr<IGoalItem> GoalItemFactory::Create(const GoalInfo& info, const GoalData& goalData) const {
    // There is no default label, so a type without a case goes on to the throw below. A new goal
    // type needs a case here as well as its class.
    switch (info.type) {
        case GoalType::LevelUpBuilding: return container.Create<UpgradeBuildingToLevelGoalItem>(info, goalData);
        case GoalType::OpenAllSectors: return container.Create<OpenAllSectorsGoalItem>(info, goalData);
        case GoalType::OpenBuilding: return container.Create<OpenBuildingGoalItem>(info, goalData);
        case GoalType::ConnectBuildings: return container.Create<ConnectBuildingsGoalItem>(info, goalData);
        case GoalType::SendToWarehouse: return container.Create<SendToWarehouseGoalItem>(info, goalData);
        case GoalType::CompleteNQuests: return container.Create<CompleteNQuestsGoalItem>(info, goalData);
        case GoalType::OpenAllHexesInSector: return container.Create<OpenAllHexesInSectorGoalItem>(info, goalData);
        // This item works out its rocket task from goalData.itemIndex, so the index must be right
        // even in a newly started goal's data.
        case GoalType::SendNResourcesToRocket: return container.Create<SendNResourcesToRocketGoalItem>(info, goalData);
        case GoalType::BuySoftUpgradeNTimes: return container.Create<BuySoftUpgradeNTimes>(info, goalData);
        case GoalType::UpgradeInventoryItemToNLevel:
            return container.Create<UpgradeInventoryItemToNLevel>(info, goalData);
        case GoalType::BuyAllSoftUpgrades: return container.Create<BuyAllSoftUpgradesGoalItem>(info, goalData);
        case GoalType::UpgradeAllBuildingsInNSectorToMLevel:
            return container.Create<UpgradeAllBuildingsInNSectorToMLevelGoalItem>(info, goalData);
        case GoalType::ReceiveCityIncome: return container.Create<ReceiveCityIncomeGoalItem>(info, goalData);
        // Unlike the other types, this one can lose its completion again, because it reports
        // through Follow.
        case GoalType::AccumulateNCoins: return container.Create<AccumulateNCoinsGoalItem>(info, goalData);
        case GoalType::SellResourceNTimesToCity:
            return container.Create<SellResourceNTimesToCityGoalItem>(info, goalData);
        case GoalType::UpgradeAnyInventoryItemNTimes:
            return container.Create<UpgradeAnyInventoryItemNTimesGoalItem>(info, goalData);
        case GoalType::OpenAllHexes: return container.Create<OpenAllHexesGoalItem>(info, goalData);
    }
    // Create never returns null, so the caller can dereference the result directly.
    throw std::out_of_range("goal type");
}

}  // namespace tanwick::game
