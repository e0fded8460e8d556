/*
 * Measures goals about deliveries, income, coins, quests and the rocket. The warehouse and city
 * goals only add events to the saved progress, as they have no total to count again. The coin and
 * quest goals reread a current total each time. The rocket goal first checks what the rocket has
 * already taken, then counts deliveries if more are needed.
 */
#include "game/progression/goals/items/trade_goals.h"

#include <vector>

#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/progression/goals/goal_info_provider.h"

namespace tanwick::game {
namespace {

std::vector<City*> Cities(const Map& map) {
    std::vector<City*> cities;
    for (IHexBuilding* building : map.GetAllBuildings()) {
        // The cast gives null for other kinds of building, which are left out.
        if (auto* city = dynamic_cast<City*>(building)) cities.push_back(city);
    }
    return cities;
}

}  // namespace

void SendToWarehouseGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    for (const IHexBuilding* building : map->GetAllBuildings()) {
        if (building->Kind() != BuildingTypes::Warehouse) continue;
        building->Connectable().ResourceReceived.Subscribe(this, [this] { Count(1); });
    }
}

void SellResourceNTimesToCityGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    for (const City* city : Cities(*map)) {
        city->Connectable().TypedResourceReceived.Subscribe(this, [this](const std::string& resource) {
            if (resource == info.ResourceTypeGuid()) Count(1);
        });
    }
}

void ReceiveCityIncomeGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    for (City* city : Cities(*map)) {
        // Progress grows by the coins of each sale, not by the number of sales: awards of 30 and
        // 20 add 50.
        city->CityModel().Sold.Subscribe(this, [this](const PriceAward& award) { Count(award.amount); });
    }
}

void AccumulateNCoinsGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    // Follow lets the goal open again: for 100 coins, a balance of 120 completes it and a drop to
    // 80 undoes that.
    const auto recount = [this] { Follow(wallet->Money().Count()); };
    wallet->Money().AddedOrRemoved.Subscribe(this, recount);
    recount();
}

void CompleteNQuestsGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    // The command that counts the quest subscribed when the container was built, so it has run by then.
    const auto recount = [this] { Reach(playStateDataLayer->GetData().completedQuestsAmount); };
    signalBus->Subscribe<CompleteQuestSignal>(this, recount);
    recount();
}

void SendNResourcesToRocketGoalItem::Initialize() {
    SetTarget(info.targetValueN);
    GoalBuilding& rocket = *map->FindRocket();

    // Rocket goals stand in the list in task order. With a start index of 5, goal 7 is task 2; if
    // the rocket is at task 3, that task is behind it and the goal is met at once.
    const int taskIndex = GoalData().itemIndex - goalInfoProvider->RocketGoalsStartIndex();
    if (taskIndex < rocket.GoalBuildingModel().CurrentTaskIndex()) {
        Reach(info.targetValueN);
        return;
    }
    if (const ResourceStorage* storage = FindStorage(rocket.Storages(), info.ResourceTypeGuid())) {
        // The stock replaces the saved progress, and later deliveries add to it. Without a storage
        // for the resource, the saved progress stands.
        Reach(storage->Count());
        if (storage->Count() >= info.targetValueN) return;
    }
    rocket.Connectable().TypedResourceReceived.Subscribe(this, &SendNResourcesToRocketGoalItem::OnResourceReceived);
}

void SendNResourcesToRocketGoalItem::OnResourceReceived(const std::string& resource) {
    if (resource == info.ResourceTypeGuid()) Count(1);
}

}  // namespace tanwick::game
