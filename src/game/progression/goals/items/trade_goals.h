#pragma once

#include <string>

#include "game/progression/goals/items/base_goal_item.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class GoalInfoProvider;
class Map;
class PlayStateDataLayer;

/// Deliver N units of any goods to warehouses.
class SendToWarehouseGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<Map> map;
};

/// Deliver N units of the resource to cities.
class SellResourceNTimesToCityGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<Map> map;
};

/// Earn N coins in cities.
class ReceiveCityIncomeGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<Map> map;
};

/// Hold N coins. Spending them undoes it.
class AccumulateNCoinsGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<GlobalResourceStorage> wallet;
};

/// Complete N quests, counted from the start of the level.
class CompleteNQuestsGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    Inject<SignalBus> signalBus;
    Inject<PlayStateDataLayer> playStateDataLayer;
};

/// One of the rocket's tasks: deliver N units of the resource. The rocket may have taken them before the goal began.
class SendNResourcesToRocketGoalItem final : public BaseGoalItem {
public:
    using BaseGoalItem::BaseGoalItem;
    void Initialize() override;

private:
    void OnResourceReceived(const std::string& resource);

    Inject<Map> map;
    Inject<GoalInfoProvider> goalInfoProvider;
};

}  // namespace tanwick::game
