/*
 * Assembles the container for one level. The local helpers register the core services, map,
 * economy, guides and signals, and then the feature installers add their own bindings to the same
 * container. Bindings refer to one another across these groups, for example factories in the
 * feature installers resolve the hierarchy providers registered here. The sequence matters mainly
 * for hooks, which run in the order of binding, and for signals, which are declared before the
 * installers that attach commands and handlers to them.
 */
#include <memory>

#include "app/gameplay/core_behaviour.h"
#include "app/gameplay/core_gameplay_feature_composer.h"
#include "app/gameplay/gameplay_director.h"
#include "app/gameplay/runtime_gameplay_feature_composer.h"
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/prices/calculate_resource_price.h"
#include "game/economy/prices/resource_exchange.h"
#include "game/economy/quests/quests_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/clocks/interval_tick_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/migration/game_update_reward_giver.h"
#include "game/foundation/migration/user_data_migration_service.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "game/foundation/settings/guide_templates.h"
#include "game/foundation/settings/settings.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_composer.h"
#include "game/guides/guide_manager.h"
#include "game/guides/scripts/hud_guides.h"
#include "game/guides/scripts/map_guides.h"
#include "game/map/borders/empty_tiles_creator.h"
#include "game/map/borders/hex_border_config.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/input/map_open_input.h"
#include "game/map/input/map_user_input.h"
#include "game/map/map.h"
#include "game/map/map_composer.h"
#include "game/map/play_state/play_state_data_layer.h"
#include "game/map/play_state/play_state_serialization.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/map_tile_color_painter.h"
#include "game/sdk/analytics/analytic_service.h"

namespace tanwick::game {
namespace {

// The director is handed out to CoreBehaviour alone, and the composer to the director alone, so a
// class that newly needs either one must have its condition widened here.
void BindCoreServices(Container& container) {
    container.Bind<CoreGameplayFeatureComposer>();
    container.Bind<RuntimeGameplayFeatureComposer>();
    container.Bind<SceneCancellationToken>();
    container.Bind<GameplayDirector>().WhenInjectedInto<CoreBehaviour>();
    container.Bind<GameplayComposer>().WhenInjectedInto<GameplayDirector>();
    container.Bind<UserResourceStorage>();
    // These providers hold the scene's parent objects. The factories for connections, coins,
    // chests and sector locks resolve them to find where a new object belongs.
    container.BindFromHierarchy<WorldHierarchyProvider>();
    container.BindFromHierarchy<UIHierarchyProvider>();
    container.Bind<UserLevelDataProvider>();
    container.Bind<UserDataMigrationService>();
    container.Bind<GameUpdateRewardGiver>();
    container.Bind<IntervalTickService>();
}

// Components that already stand in the scene, such as the camera, are bound from the hierarchy,
// and the plain classes are left to the container to make.
void BindMap(Container& container) {
    container.BindInstance(Settings<MapBorderSnowConfig>());
    container.BindInstance(Settings<LockedRegionBorderConfig>());
    container.Bind<MapComposer>();
    container.BindFromHierarchy<EmptyTilesCreator>();
    container.Bind<MapUserInput>();
    container.Bind<MapOpenInput>();
    container.Bind<MapTileColorPainter>();
    container.BindFromHierarchy<DragCamera>();
    container.Bind<MapSectors>();
    container.Bind<Map>();
    container.Bind<PlayStateSerialization>();
    container.Bind<PlayStateDataLayer>();
    container.Bind<LevelSectorInfoProvider>();
}

void BindEconomy(Container& container) {
    container.Bind<ResourceStorage::Factory>();
    container.Bind<GlobalResourceStorage>();
    container.Bind<CalculateResourcePrice>();
    // The one service among these helpers that takes part in hooks. As the helpers run first, its
    // hooks come ahead of those of the feature installers.
    container.Bind<QuestsService>().WithHooks();
    container.Bind<BuildingModelBuilder>();
    container.Bind<ResourceExchange>();
}

void BindGuides(Container& container) {
    // The container takes ownership of the templates through the unique_ptr. A new guide script
    // has to be added to this type list to be among them.
    container.BindOwned(std::make_unique<GuideTemplates>(
        GuideTemplates::Of<MainGuide, OpenLockGuide, MapUpgradeGuide, MapWarehouseGuide, CameraScaleGuide, RocketGuide,
                           X2BoostGuide, GoalsGuide, InventoryGuide, SoftUpgradesGuide>()));
    container.Bind<GuideManager>();
    container.Bind<GuideComposer>();
}

void BindSignals(Container& container) {
    // Signals shared between features are gathered here. CommandsInstaller ties some of them to
    // commands, and MapLabelsInstaller handles the registering of buildings and coins. Signals
    // that belong to one feature, such as BuyUpgradeSignal, are declared by that feature's
    // installer instead.
    container.DeclareSignals<
        ClickOnBuildingSignal, CompleteQuestSignal, CompleteConnectionTransferToCitySignal, TryUnlockSectorSignal,
        CompleteGoalBuildingSignal, TryFinishLevelSignal, FinishLevelSignal, BuildingRegisterUISignal,
        CoinRegisterUISignal, BuildingUnRegisterUISignal, UpgradeBuildingSignal, ClickHexWithoutPurchaseSignal,
        X2BoostActivateSignal, CloseShopPopupSignal, CloseInventoryPopupSignal, CloseUpgradeInventoryPopupSignal,
        CloseUpgradePopupSignal, CloseGoalsPopupSignal, CloseOfflineEarningsPopupSignal, UnlockSectorSignal>();
}

}  // namespace

// Moving a call here moves the hooks of what it binds. As it stands, QuestsService comes first,
// then ConnectionsService and ResourceObjectPool, then BoosterModel and
// GiveMoneyForAdWatchService, and then AnalyticService.
void GameplayInstaller::InstallBindings(Container& container) {
    BindCoreServices(container);
    BindMap(container);
    BindEconomy(container);
    BindGuides(container);
    // Has to stay above the installers, since CommandsInstaller and MapLabelsInstaller attach to
    // the signals declared in it.
    BindSignals(container);
    ConnectionsInstaller::InstallBindings(container);
    IncomeInstaller::InstallBindings(container);
    // Bound between the installers on purpose of order: its hooks follow those of connections and
    // income, and precede those of windows, purchases, coins, goals and chests.
    container.Bind<AnalyticService>().WithHooks();
    CommandsInstaller::InstallBindings(container);
    OfflineEarningInstaller::InstallBindings(container);
    MapLabelsInstaller::InstallBindings(container);
    UiInstaller::InstallBindings(container);
    InventoryInstaller::InstallBindings(container);
    OfferInstaller::InstallBindings(container);
    LevelUpgradesInstaller::InstallBindings(container);
    MapCoinsInstaller::InstallBindings(container);
    MapChestInstaller::InstallBindings(container);
    InvestorInstaller::InstallBindings(container);
    GoalInstaller::InstallBindings(container);
    ChestsInstaller::InstallBindings(container);
}

}  // namespace tanwick::game
