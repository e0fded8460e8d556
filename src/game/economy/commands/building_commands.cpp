/*
 * Each command here carries out one finished step of the economy in a single Execute call, working
 * through injected services and keeping no state of its own. Payments go through the wallet,
 * except that a city's upgrade is paid from its own exchange storage. When a goal task or quest is
 * done, the building's storages are emptied first and its links are broken after the model has
 * moved on.
 */
#include "game/economy/commands/building_commands.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/presentation/building_effect.h"
#include "game/economy/prices/calculate_resource_price.h"
#include "game/economy/prices/upgrade_price.h"
#include "game/economy/quests/quest_model.h"
#include "game/economy/rocket/goal_building_model.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/labels/prices/tiles_prices_ui.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"

namespace tanwick::game {
namespace {

namespace Income = Constants::AnalyticConstant::Income;
namespace Withdraw = Constants::AnalyticConstant::Withdraw;

// Removes exactly the present count, so the storage ends at zero whatever it held.
void Drain(ResourceStorage& storage) {
    storage.Remove(storage.Count());
}

void DrainStorages(const IHexBuilding& building) {
    for (const StoragePtr& storage : building.Storages()) Drain(*storage);
}

}  // namespace

void ClickHexWithoutPurchaseCommand::Execute(const HexTile& hexTile) const {
    tilesPricesUI->BlinkColorPrice(hexTile);
}

void CompleteConnectionTransferToCityCommand::Execute(std::string_view resource, int amount,
                                                      CityModel& cityModel) const {
    // The award is worked out once, so the exchange storage, the city's income and the wallet all
    // grow from the same figure, with the booster's extra bonus already in it.
    const PriceAward award =
        calculateResourcePrice->CalculateAward(resource, amount, cityModel.Building(), boosterModel->GetExtraBonus());
    cityModel.ExchangeStorage().Add(award.amount);
    cityModel.AddIncome(award.amount);
    wallet->Accrue(award, Income::CITY);
    cityModel.OnSold(award);
}

void CompleteGoalBuildingCommand::Execute(GoalBuildingModel& goalBuildingModel) const {
    const IHexBuilding& rocket = goalBuildingModel.Building();
    DrainStorages(rocket);
    // The index has to move before the next two calls, because both the completion test and the
    // task handed to the model builder depend on it. After the last task the builder gets a null
    // pointer.
    goalBuildingModel.SetCurrentTaskIndex(goalBuildingModel.CurrentTaskIndex() + 1);
    const GoalInfo* nextTask = goalBuildingModel.IsCompleted() ? nullptr : &goalBuildingModel.GetCurrentTask();
    modelBuilder->SetGoalTask(rocket.Model(), nextTask);
    connectionsService->BreakBuildingConnections(rocket);
    goalBuildingModel.CompleteTask();
}

void CompleteQuestCommand::Execute(QuestModel& questModel, bool x2) const {
    IHexBuilding& site = questModel.Building();
    DrainStorages(site);
    wallet->Accrue(questModel.Awards(), Income::QUEST);
    // A second accrual of the same awards: an award of 50 pays 100 with `x2`. The flying icons
    // below start once for each award either way.
    if (x2) wallet->Accrue(questModel.Awards(), Income::QUEST);
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(site.gameObject().transform().Position());
    for (const PriceAward& award : questModel.Awards()) flyResourceController->FlyFrom({onScreen, 0}, award.currency);

    questModel.Complete(static_cast<float>(Time::Now()));
    connectionsService->BreakBuildingConnections(site);
    map->HideBuilding(site);
    // Counted before Serialize, so that the save holds the new total.
    playStateDataLayer->IncrementCompletedQuestsAmount();
    playStateDataLayer->Serialize();
}

Task<> UpgradeBuildingCommand::Execute(IHexBuilding& building) {
    if (building.Level().IsMaxLevelReached()) co_return;
    // A city spends all that its exchange storage holds and leaves the wallet alone.
    if (const auto* city = dynamic_cast<City*>(&building)) {
        Drain(city->CityModel().ExchangeStorage());
    } else {
        wallet->Withdraw(UpgradePrice(building, *map).value(), Withdraw::MAP_UPGRADE_BUILDING);
    }
    // The level rises before the wait, so the upgrade stands while the ad runs and only the effect
    // comes later. The building must outlive that wait, since it is used again afterwards.
    building.Level().LevelUp();

    co_await ZandorWrapperApp::ShowInterstitial(Constants::AdsPlacement::HOUSE_UPGRADE_INTERSTITIAL);
    building.BuildingEffect().StartUpgradeEffect();
}

}  // namespace tanwick::game
