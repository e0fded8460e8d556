/*
 * Imitates an ad SDK with three panels on a canvas of its own. `Initialize` builds them hidden and
 * wires their buttons; the show methods check the conditions and activate a panel. Its buttons
 * lead to `CloseInterstitial` or `CloseRewarded`, which hide the panel and report through the
 * provider's callbacks. `Initialize` must come first, since the panel pointers are used without a
 * check.
 */
#include "game/sdk/ads/mock/ads_provider_mock.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/preferences.h"
#include "engine/ui/canvas.h"
#include "game/sdk/ads/mock/mock_gui_item.h"
#include "game/sdk/rate_us/rate_us_providers.h"
#include "game/sdk/wrapper/initializer_providers.h"

namespace tanwick::game {
namespace {

constexpr int kSortingOrder = 15;

bool IsPremium() {
    return ZandorWrapper::PurchasingManager().IsPremium();
}

}  // namespace

void AdsProviderMock::Initialize() {
    Canvas& canvas = Canvas::Create(gameObject(), "MockAds", kSortingOrder);
    canvas.SetReferenceSize(MockGuiItem::kReferenceSize);
    mockBanner = &InstantiateInactive(MockGuiItem::BuildBanner, canvas.gameObject());
    mockInterstitial = &InstantiateInactive(MockGuiItem::BuildInterstitial, canvas.gameObject());
    mockRewarded = &InstantiateInactive(MockRewardedItem::Build, canvas.gameObject());

    mockInterstitial->ButtonClick = [this](MockGuiItem&) { CloseInterstitial(); };
    mockRewarded->ButtonClick = [this](MockGuiItem&) { CloseRewarded(true); };
    // This copies the handler, so `ButtonClick` must be assigned before it. Both the close button
    // and "Complete" thus count as watched to the end; only "Break" reports false.
    mockRewarded->CompleteButtonClick = mockRewarded->ButtonClick;
    mockRewarded->BreakButtonClick = [this](MockGuiItem&) { CloseRewarded(false); };
}

bool AdsProviderMock::ShowInterstitial(std::string_view /*placement*/) {
    // With a delay of 30, an ad at 100 blocks a request at 120, as 20 is less than 30, and lets
    // one at 130 through.
    if (Time::Real() - lastTimeShowAd < ProviderMock::DelayBetweenAds()) return false;
    lastTimeShowAd = Time::Real();
    if (IsPremium()) return false;
    if (!ProviderMock::ShowAds()) {
        // With imitation ads turned off, the close is reported before this method returns, so a
        // caller that waits for it goes on as after a real ad.
        CloseInterstitial();
        return true;
    }
    if (!isInterstitialEnable || !IsReady(MockAds::Interstitial)) return false;
    mockInterstitial->SetActive(true);
    return true;
}

// Looks at neither the delay nor the switch, so `ShowInterstitial` may still refuse after a true
// answer here.
bool AdsProviderMock::IsInterstitialAvailable(std::string_view /*placement*/) const {
    return IsReady(MockAds::Interstitial) && !IsPremium();
}

bool AdsProviderMock::IsRewardedAvailable(std::string_view /*placement*/) const {
    return IsReady(MockAds::Rewarded);
}

void AdsProviderMock::ShowRewardedVideo(std::string_view placement) {
    // Shares the time stamp with the interstitials, so a rewarded video also holds back the next
    // interstitial.
    lastTimeShowAd = Time::Real();
    if (!ProviderMock::ShowAds()) {
        CloseRewarded(true);
    } else if (isRewardedEnable && IsRewardedAvailable(placement)) {
        mockRewarded->SetActive(true);
    }
}

void AdsProviderMock::ShowBanner() {
    if (!isBannerEnable || !IsReady(MockAds::Banner) || IsPremium()) return;
    if (Prefs().GetInt(RateUsProviderMock::kAskedKey) == 0) {
        Log::Warning(
            "{} Cant ShowBanner. Banner will activated only after call ZandorWrapper.RateUsManager.ShowRateUs()",
            zandor::Constants::ADS_TAG);
        return;
    }
    // Placed again at each showing, because the safe area may have changed since the banner was
    // built.
    mockBanner->PlaceAtBottom();
    mockBanner->SetActive(true);
}

void AdsProviderMock::HideBanner() {
    mockBanner->SetActive(false);
}

void AdsProviderMock::CloseInterstitial() {
    // Hidden before the callback runs, so that a panel opened from within the callback is not
    // hidden again afterwards.
    mockInterstitial->SetActive(false);
    if (InterstitialClose) InterstitialClose();
}

void AdsProviderMock::CloseRewarded(bool isComplete) {
    mockRewarded->SetActive(false);
    if (RewardedStateClose) RewardedStateClose(isComplete);
}

}  // namespace tanwick::game
