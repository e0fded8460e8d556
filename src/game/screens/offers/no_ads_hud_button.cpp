/*
 * Shows the no-ads offer after an interstitial and keeps a HUD button that opens it again. The
 * button starts hidden; Initialize sets it from the player's saved flags and begins to listen for
 * closed interstitials and purchases, and Dispose undoes both subscriptions. The flag in NoAdsTurn
 * limits the automatic showing to one.
 */
#include "game/screens/offers/no_ads_hud_button.h"

#include <utility>

#include "engine/core/context.h"
#include "engine/inject/signal_bus.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/popups/popups_controller.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/signals.h"
#include "game/screens/offers/no_ads_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// Kept outside the button, so a rebuilt button does not show the offer by itself again.
struct NoAdsTurn {
    bool hasShownNoAds = false;
};

}  // namespace

NoAdsHudButton& NoAdsHudButton::Build(GameObject& object) {
    auto& button = object.AddComponent<NoAdsHudButton>();
    const auto root = kit::Widget(object).Named("NoAdsButton").Size(156).Hidden();
    kit::Icon(root, "shop/plate_epic").Fill();
    kit::Icon(root, "icons/no_ads", 112).At(Anchor::Center, {0, 4});
    kit::Tappable(root)->Clicked.Subscribe(&button, &NoAdsHudButton::OnShowNoAds);
    return button;
}

void NoAdsHudButton::Initialize() {
    SetActiveButton();
    ZandorWrapper::AdsManager().OnInterstitialClose.Subscribe(this, &NoAdsHudButton::AdsManagerOnOnInterstitialClose);
    signalBus->Subscribe<OfferPurchaseSuccessSignal>(this, [this](const OfferPurchaseSuccessSignal& purchase) {
        // Hides the button directly, so it does not matter whether the purchase has already been
        // saved. Other offers leave it alone.
        if (purchase.Offer.offerType == OfferType::NoAds) gameObject().SetActive(false);
    });
}

void NoAdsHudButton::Dispose() {
    ZandorWrapper::AdsManager().OnInterstitialClose.Unsubscribe(this);
    signalBus->Unsubscribe<OfferPurchaseSuccessSignal>(this);
}

void NoAdsHudButton::SetActiveButton() {
    // The button needs both: it has been unlocked by an interstitial, and ads have not been
    // removed.
    gameObject().SetActive(PlayerPrefsService::IsNoAdsButtonAvailable() && !PlayerPrefsService::IsNoAds());
}

void NoAdsHudButton::OnShowNoAds() {
    popupsController->CloseAll();
    uiHierarchyProvider->windowsProvider->noAdsPopup->Show();
}

void NoAdsHudButton::AdsManagerOnOnInterstitialClose() {
    // The exchange reads the flag and sets it in one step. It is not reached for a player without
    // ads, so their closed interstitials do not use up the turn.
    if (PlayerPrefsService::IsNoAds() || std::exchange(Global<NoAdsTurn>().hasShownNoAds, true)) return;
    OnShowNoAds();
    PlayerPrefsService::SetIsNoAdsButtonAvailable(true);
    // Must follow the line above, since it reads the flag that was just set.
    SetActiveButton();
}

}  // namespace tanwick::game
