#include "app/gameplay/core_behaviour.h"
#include "app/gameplay/gameplay_director.h"
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/foundation/clocks/interval_tick_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "game/foundation/signals.h"

namespace tanwick::game {
namespace {

void BindCoreServices(Container& container) {
    container.Bind<SceneCancellationToken>();
    container.Bind<GameplayDirector>().WhenInjectedInto<CoreBehaviour>();
    container.Bind<GameplayComposer>().WhenInjectedInto<GameplayDirector>();
    container.BindFromHierarchy<WorldHierarchyProvider>();
    container.BindFromHierarchy<UIHierarchyProvider>();
    container.Bind<UserLevelDataProvider>();
    container.Bind<IntervalTickService>();
}

void BindSignals(Container& container) {
    container.DeclareSignals<
        ClickOnBuildingSignal, CompleteQuestSignal, CompleteConnectionTransferToCitySignal, TryUnlockSectorSignal,
        CompleteGoalBuildingSignal, TryFinishLevelSignal, FinishLevelSignal, BuildingRegisterUISignal,
        CoinRegisterUISignal, BuildingUnRegisterUISignal, UpgradeBuildingSignal, ClickHexWithoutPurchaseSignal,
        X2BoostActivateSignal, CloseShopPopupSignal, CloseInventoryPopupSignal, CloseUpgradeInventoryPopupSignal,
        CloseUpgradePopupSignal, CloseGoalsPopupSignal, CloseOfflineEarningsPopupSignal, UnlockSectorSignal>();
}

}  // namespace

void GameplayInstaller::InstallBindings(Container& container) {
    BindCoreServices(container);
    BindSignals(container);
}

}  // namespace tanwick::game
