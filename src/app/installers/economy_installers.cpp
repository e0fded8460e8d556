/*
 * Tells the container how to build the level's map connections, boosts, income services and
 * offline earning, and which command answers which economy signal. GameplayInstaller calls these
 * installers after the shared services and signals are registered. Apart from offline earning,
 * whose component is created on the spot, they record recipes. The getters and factories hold the
 * container by reference and look up their dependencies when called, so the container must outlive
 * them, and a dependency may be registered later than the recipe that needs it.
 */
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/commands/building_commands.h"
#include "game/economy/commands/try_finish_level_command.h"
#include "game/economy/commands/try_unlock_sector_command.h"
#include "game/economy/connections/connections_service.h"
#include "game/economy/connections/map_connection_input.h"
#include "game/economy/connections/map_connection_settings.h"
#include "game/economy/connections/resource_object_pool.h"
#include "game/economy/income/give_money_for_ad_watch_service.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/income/offline_earning_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/settings/settings.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {
namespace {

// The item is fetched from InventoryFeature when BoosterModel asks for it, which is why this can
// run before InventoryInstaller has bound that feature. The type is captured by value because the
// parameter is gone by the time the getter runs.
void BindBoosterItem(Container& container, InventoryItemType type, const char* id) {
    container
        .BindGetter<InventoryItem>([&container, type] { return container.Resolve<InventoryFeature>().GetItem(type); })
        .WithId(id)
        .WhenInjectedInto<BoosterModel>();
}

}  // namespace

void ConnectionsInstaller::InstallBindings(Container& container) {
    container.BindInstance(Settings<MapConnectionSettings>());
    container.Bind<MapConnectionInput>();
    container.Bind<ConnectionsService>().WithHooks();
    container.Bind<ResourceObjectPool>().WithHooks();
    // The parent is looked up anew for each connection, so connectionRoot must be set by the time
    // a connection is made, not when this runs.
    container.BindFactory<IConnection::Factory>(
        [&container](const IConnection::ConnectionFactoryData& data) -> IConnection& {
            GameObject& root = *container.Resolve<WorldHierarchyProvider>().connectionRoot;
            return container.Instantiate(Connection::Build, root, data);
        });
}

void IncomeInstaller::InstallBindings(Container& container) {
    container.Bind<BoosterModel>().WithHooks();
    // Both bindings supply an InventoryItem to the same model, and the id is what tells duration
    // from multiplier. Swapping the ids would compile and exchange the two boosts.
    BindBoosterItem(container, InventoryItemType::SpeedBoosterDuration, BoosterModel::kDurationItemId);
    BindBoosterItem(container, InventoryItemType::SpeedBoosterMultiplier, BoosterModel::kMultiplierItemId);
    container.Bind<GPMService>();
    container.Bind<GiveMoneyForAdWatchService>().WithHooks();
}

void CommandsInstaller::InstallBindings(Container& container) {
    // The lambdas unpack a signal into the arguments of Execute, so a change to either side must
    // be made here too. The signals must already be declared, as BindSignals does earlier in
    // GameplayInstaller.
    container.BindCommand<CompleteQuestSignal, CompleteQuestCommand>(
        [](auto& command, const auto& signal) { command.Execute(signal.questModel, signal.x2); });
    container.BindCommand<CompleteConnectionTransferToCitySignal, CompleteConnectionTransferToCityCommand>(
        [](auto& command, const auto& signal) { command.Execute(signal.resource, signal.amount, signal.cityModel); });
    container.BindCommand<TryUnlockSectorSignal, TryUnlockSectorCommand>(
        [](auto& command, const auto& signal) { command.Execute(signal.sector, signal.isForce); });
    container.BindCommand<CompleteGoalBuildingSignal, CompleteGoalBuildingCommand>(
        [](auto& command, const auto& signal) { command.Execute(signal.goalBuildingModel); });
    // No fields are unpacked for this signal, so the member function is passed directly.
    container.BindCommand<TryFinishLevelSignal, TryFinishLevelCommand>(&TryFinishLevelCommand::Execute);
    container.BindCommand<UpgradeBuildingSignal, UpgradeBuildingCommand>(
        [](auto& command, const auto& signal) { command.Execute(signal.hexBuilding); });
    container.BindCommand<ClickHexWithoutPurchaseSignal, ClickHexWithoutPurchaseCommand>(
        [](auto& command, const auto& signal) { command.Execute(signal.hexTile); });
}

void OfflineEarningInstaller::InstallBindings(Container& container) {
    // The service is a component and needs an object to live on, so it is added to the one that
    // carries the SceneContext. The scene must hold that context when the installer runs.
    GameObject& root = Scenes().FindComponent<SceneContext>()->gameObject();
    container.BindInstance(root.AddComponent<OfflineEarningService>());
}

}  // namespace tanwick::game
