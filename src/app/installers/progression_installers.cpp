/*
 * Registers what the player gathers and improves: inventory, level upgrades, map coins, chests,
 * the investor and goals. Settings and several services are exposed through interfaces, and coins
 * and chests on the map come from factories that build an object and set it on its hex. Within an
 * installer the order of the bindings with hooks decides whose hooks run first. The installers
 * share no state but the container.
 */
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/settings/settings.h"
#include "game/progression/chests/chest_model.h"
#include "game/progression/chests/shop_chest_controller.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/goal_settings.h"
#include "game/progression/goals/items/goal_item_factory.h"
#include "game/progression/goals/views/goal_popup_controller.h"
#include "game/progression/inventory/inventory_data_layer.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/inventory/max_item_card_converter.h"
#include "game/progression/investor/investor_feature.h"
#include "game/progression/map_chests/map_chest_feature.h"
#include "game/progression/map_chests/map_chests_settings.h"
#include "game/progression/map_coins/map_coins_service.h"
#include "game/progression/map_coins/map_coins_settings.h"
#include "game/progression/upgrades/buy_upgrade_command.h"
#include "game/progression/upgrades/level_upgrades_data_layer.h"
#include "game/progression/upgrades/level_upgrades_service.h"
#include "game/screens/investor/investor_popup.h"

namespace tanwick::game {

void InventoryInstaller::InstallBindings(Container& container) {
    container.BindInstance(Settings<InventorySettings>());
    // BoosterModel's item getters in IncomeInstaller resolve this feature, so its binding must
    // stay available under its own type.
    container.Bind<InventoryFeature>();
    container.Bind<InventoryDataLayer>();
    container.DeclareSignals<UpgradeInventoryItemSignal>();
}

void LevelUpgradesInstaller::InstallBindings(Container& container) {
    // Made at once with the container, without waiting for a purchase or a screen to ask for it.
    container.Bind<LevelUpgradesService>().Eager();
    container.Bind<LevelUpgradesDataLayer>();
    container.DeclareSignals<BuyUpgradeSignal>();
    container.BindCommand<BuyUpgradeSignal, BuyUpgradeCommand>(
        [](BuyUpgradeCommand& command, const BuyUpgradeSignal& signal) { command.Execute(signal.item); });
}

void MapCoinsInstaller::InstallBindings(Container& container) {
    container.Bind<MapCoinsSettings>().As<IMapCoinsSettings>();
    container.Bind<MapCoinsService>().As<IMapCoinsService>().WithHooks();
    // The caller gets the interface, while the concrete MapCoin is needed here to place it. World
    // objects are looked up at each call, so mapCoinsRoot and hexLayout must be set before the
    // first coin is made.
    container.BindFactory<IMapCoin::Factory>([&container](Hex hex) -> IMapCoin& {
        const auto& world = container.Resolve<WorldHierarchyProvider>();
        MapCoin& coin = container.Instantiate(MapCoin::Build, *world.mapCoinsRoot, hex);
        // Building a coin puts it under its parent, and this step moves it to its tile. It comes
        // last because it needs the finished coin.
        world.hexLayout->SetTilePosition(coin);
        return coin;
    });
}

void ChestsInstaller::InstallBindings(Container& container) {
    container.Bind<ChestModel>().Eager();
    // Bound ahead of ShopChestController, so the converter's hooks run before the shop's.
    container.Bind<MaxItemCardConverter>().WithHooks();
    // The common and epic controllers are parts of ShopChestController and cannot be injected
    // anywhere else without changing these conditions.
    container.Bind<ShopCommonChestController>().WhenInjectedInto<ShopChestController>();
    container.Bind<ShopEpicChestController>().WhenInjectedInto<ShopChestController>();
    container.Bind<ShopChestController>().WithHooks();
}

void MapChestInstaller::InstallBindings(Container& container) {
    // The type is given explicitly so that the settings are registered as the constant interface.
    // Users must ask for IMapChestsSettings, not the concrete class.
    container.BindInstance<const IMapChestsSettings>(Settings<MapChestsSettings>());
    container.Bind<MapChestFeature>().As<IMapChestsService>();
    // Takes the same two steps as the coin factory, building and then placing, but under
    // mapChestRoot.
    container.BindFactory<IMapChest::Factory>([&container](Hex hex) -> IMapChest& {
        const auto& world = container.Resolve<WorldHierarchyProvider>();
        MapChest& chest = container.Instantiate(MapChest::Build, *world.mapChestRoot, hex);
        world.hexLayout->SetTilePosition(chest);
        return chest;
    });
}

void InvestorInstaller::InstallBindings(Container& container) {
    container.Bind<InvestorFeature>();
    container.BindFromHierarchy<InvestorPopup>();
}

void GoalInstaller::InstallBindings(Container& container) {
    container.BindInstance(Settings<GoalSettings>());
    container.Bind<GoalItemFactory>().WhenInjectedInto<GoalService>();
    // The service's hooks run before those of the popup controller, which is bound after it. The
    // item factory above is reserved for this service.
    container.Bind<GoalService>().WithHooks();
    container.Bind<GoalPopupController>().WithHooks();
    container.Bind<GoalInfoProvider>();
}

}  // namespace tanwick::game
