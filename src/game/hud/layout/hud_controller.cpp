#include "game/hud/layout/hud_controller.h"

#include "game/foundation/clocks/interval_tick_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/hud/layout/hud_provider.h"
#include "game/map/map.h"
#include "game/progression/goals/goal_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

HudController::HudController(const UIHierarchyProvider& uiHierarchyProvider)
    : windowsProvider(*uiHierarchyProvider.windowsProvider), hudProvider(*uiHierarchyProvider.hudProvider) {}

void HudController::Initialize() {
    SetupButtons();
    SetupBottomHudMargin();
    intervalTickService->SecondTicks()
        .ForEach(*this, [this] { SetupBottomHudMargin(); })
        .CancelOn(*sceneCancellationToken);
    hudProvider.Initialize();
}

void HudController::Dispose() {
    hudProvider.Dispose();
}

void HudController::SetupButtons() {
    SetupGoalsButton();
}

void HudController::SetupGoalsButton() {
    const bool isUsable = goalService->IsGoalFunctionalityVisible();
    BottomHudProvider::SetButtonActive(hudProvider.BottomHud().GoalsButton(), true, isUsable);
    hudProvider.SetGoalsBarActive(isUsable);

    map->Opened.Unsubscribe(this);
    if (!isUsable) map->Opened.Subscribe(this, &HudController::SetupGoalsButton);
}

void HudController::SetupBottomHudMargin() {
    hudProvider.BottomHud().SetAdMarginActive(ZandorWrapper::ConfigManager().GetConfig().isBannerEnabled == 1 ||
                                              ZandorWrapper::AdsManager().IsBannerEnable());
}

}  // namespace tanwick::game
