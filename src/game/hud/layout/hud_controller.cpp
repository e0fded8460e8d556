/*
 * Connects the HUD to the game's progress. Initialize subscribes to guides and the investor
 * feature, applies the current state once, and links buttons to windows. After that, events bring
 * the buttons up to date, while the banner margin is polled every second. Which buttons are usable
 * is always recomputed from the guide manager and the goal service, so the setup methods can be
 * called repeatedly.
 */
#include "game/hud/layout/hud_controller.h"

#include "engine/ui/controls/button.h"
#include "game/foundation/clocks/interval_tick_service.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/guides/guide_manager.h"
#include "game/hud/layout/hud_provider.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/map.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/views/goal_popup_provider.h"
#include "game/progression/investor/investor_feature.h"
#include "game/screens/inventory/inventory_popup.h"
#include "game/screens/level_upgrades/upgrades_popup.h"
#include "game/screens/shop/shop_controller.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

HudController::HudController(const UIHierarchyProvider& uiHierarchyProvider)
    : windowsProvider(*uiHierarchyProvider.windowsProvider), hudProvider(*uiHierarchyProvider.hudProvider) {}

void HudController::Initialize() {
    // The other guides that unlock a button do so in their own steps.
    guideManager->OnGuideCompleted.Subscribe(this, [this](GuidesType completed) {
        // Both guides feed conditions that SetupButtons reads: MapUpgradeGuide counts for every
        // button, SoftUpgradesGuide only for the upgrades button.
        if (completed == GuidesType::MapUpgradeGuide || completed == GuidesType::SoftUpgradesGuide) SetupButtons();
    });
    investorFeature->ActiveChanged.Subscribe(this, &HudController::OnInvestorActiveChanged);

    // The subscriptions report only later changes, so the state that already holds is applied by
    // hand here.
    OnInvestorActiveChanged();
    SetupButtons();
    SetupBottomHudMargin();
    // The loop ends with the scene's cancellation token, not in Dispose.
    intervalTickService->SecondTicks()
        .ForEach(*this, [this] { SetupBottomHudMargin(); })
        .CancelOn(*sceneCancellationToken);
    hudProvider.Initialize();
    ConnectWindows();
}

void HudController::Dispose() {
    guideManager->OnGuideCompleted.Unsubscribe(this);
    investorFeature->ActiveChanged.Unsubscribe(this);
    hudProvider.Dispose();
}

/// Ahead of any guide, which so finds the window open when it hears of the tap.
void HudController::ConnectWindows() {
    const BottomHudProvider& bottomHud = hudProvider.BottomHud();
    bottomHud.InventoryButton().Button().Clicked.Subscribe(
        this, [this] { windowsProvider.inventoryPopup->gameObject().SetActive(true); });
    bottomHud.UpgradesButton().Button().Clicked.Subscribe(
        this, [this] { windowsProvider.upgradesPopup->gameObject().SetActive(true); });
    bottomHud.GoalsButton().Button().Clicked.Subscribe(this, [this] { windowsProvider.goalPopupProvider->Show(); });
    bottomHud.ShopButton().Button().Clicked.Subscribe(this, [this] { shopController->Show(ShopPosition::Top); });

    const auto leadToShop = [this](CurrencyBar& bar, ShopPosition position) {
        // The position is captured by value, because the handler runs long after this lambda's
        // parameters are gone.
        bar.OnClick.Subscribe(this, [this, position] {
            // A tap on a currency bar does nothing while a window is open, unlike a tap on the
            // bottom buttons above, which has no such check.
            if (!windowsProvider.IsAnyWindowOpened()) shopController->Show(position);
        });
    };
    leadToShop(hudProvider.CoinCurrencyBar(), ShopPosition::Coin);
    leadToShop(hudProvider.CrystalCurrencyBar(), ShopPosition::Crystal);
}

void HudController::OnInvestorActiveChanged() {
    hudProvider.SetInvestorButtonActive(investorFeature->IsActive());
    // Only an active offer is tracked. One that is already active at start counts too, because
    // Initialize calls this method directly.
    if (!investorFeature->IsActive()) return;
    ZandorWrapper::AnalyticsManager().TrackRewardedOffer(Constants::AdsPlacement::INVESTOR_REWARDED);
}

void HudController::SetupButtons() {
    const BottomHudProvider& bottomHud = hudProvider.BottomHud();
    SetupButton(bottomHud.UpgradesButton(), guideManager->IsGuideComplete(GuidesType::SoftUpgradesGuide));
    SetupGoalsButton();
    // One guide opens both the inventory and the shop.
    const bool knowsItems = guideManager->IsGuideComplete(GuidesType::InventoryGuide);
    SetupButton(bottomHud.InventoryButton(), knowsItems);
    SetupButton(bottomHud.ShopButton(), knowsItems);
}

void HudController::SetupGoalsButton() {
    const bool isUsable = goalService->IsGoalFunctionalityVisible();
    SetupButton(hudProvider.BottomHud().GoalsButton(), isUsable);
    hudProvider.SetGoalsBarActive(isUsable);

    // Unsubscribing first leaves at most one subscription, however often this runs. While goals
    // are not usable, each opening on the map checks again; once they are, the method stops
    // listening.
    map->Opened.Unsubscribe(this);
    if (!isUsable) map->Opened.Subscribe(this, &HudController::SetupGoalsButton);
}

void HudController::SetupButton(BottomHudButton& button, bool isUsable) {
    // The first condition is the same for all buttons and the second is the button's own. That is
    // why finishing MapUpgradeGuide has to refresh every button.
    BottomHudProvider::SetButtonActive(button, guideManager->IsGuideComplete(GuidesType::MapUpgradeGuide), isUsable);
}

void HudController::SetupBottomHudMargin() {
    // Either source is enough for the margin, and the ads manager is asked only if the config does
    // not already say yes. Its answer can change during play, hence the repeated call.
    hudProvider.BottomHud().SetAdMarginActive(ZandorWrapper::ConfigManager().GetConfig().isBannerEnabled == 1 ||
                                              ZandorWrapper::AdsManager().IsBannerEnable());
}

}  // namespace tanwick::game
