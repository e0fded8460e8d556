/*
 * Decides when the banner and the overlays may show, and tells the views. Both kinds of overlay
 * set `overlay` and `onClosed` on the way in and end in `Close`, whether by the close button or by
 * the rewarded ad running out. The banner is worked out again after each change of views, premium
 * mode or demand.
 */
#include "services/sdk/ad_service.h"

#include <utility>

#include "engine/async/waits.h"
#include "services/sdk/sdk_settings.h"

namespace tanwick::services {
namespace {

/// A sum of frame times falls just short of a whole second.
constexpr Seconds kClockTolerance = 1ms;

}  // namespace

void AdService::SetViews(IAdViews& value) {
    views = value;
    RefreshBanner();
}

void AdService::SetPremium(bool value) {
    premium = value;
    RefreshBanner();
}

bool AdService::IsBannerVisible() const {
    return bannerWanted && !premium && AdSettings::Current().available;
}

void AdService::SetBannerWanted(bool wanted) {
    bannerWanted = wanted;
    RefreshBanner();
}

bool AdService::IsInterstitialAvailable() const {
    // `Close` stamps the time for rewarded ads too, so either kind starts the gap: with 120
    // seconds, an ad that ended at 300 holds interstitials back until 420.
    return CanShowOverlay() && !premium && Time::Real() - lastAdEndedAt >= AdSettings::Current().interstitialGapSeconds;
}

bool AdService::ShowInterstitial(std::function<void()> closed) {
    if (!IsInterstitialAvailable()) return false;
    // The state is set before the views are called, so that a close arriving during that call
    // finds an overlay to end.
    overlay = AdOverlay::Interstitial;
    onClosed = [closed = std::move(closed)](bool) {
        if (closed) closed();
    };
    views->ShowInterstitial([this] { Close(false); });
    return true;
}

bool AdService::IsRewardedAvailable() const {
    return CanShowOverlay();
}

void AdService::ShowRewarded(std::function<void(bool)> closed) {
    if (!IsRewardedAvailable()) {
        if (closed) closed(false);
        return;
    }
    overlay = AdOverlay::Rewarded;
    onClosed = std::move(closed);
    views->ShowRewarded([this] { Close(false); });
    playback = PlayRewarded();
}

bool AdService::CanShowOverlay() const {
    return views && overlay == AdOverlay::None && AdSettings::Current().available;
}

void AdService::RefreshBanner() {
    if (views) views->SetBannerVisible(IsBannerVisible());
}

Task<> AdService::PlayRewarded() {
    // Counted frame by frame, so that time spent in another application is not time watched.
    for (Seconds watched = 0s; watched + kClockTolerance < kRewardedLength; watched += Seconds(Time::UnscaledDelta())) {
        // With frames of half a second this reports 0, 0.5 and so on up to 2.5; at 3 the loop has
        // ended.
        if (views) views->SetRewardedProgress(watched, kRewardedLength);
        co_await NextFrame();
    }
    // Emptied first, so that `Close` does not cancel the very task that is calling it.
    playback = {};
    Close(true);
}

void AdService::Close(bool watched) {
    // The first call wins; a late press of the close button finds `None` and does nothing.
    if (std::exchange(overlay, AdOverlay::None) == AdOverlay::None) return;
    std::exchange(playback, {}).Cancel();
    lastAdEndedAt = Time::Real();
    if (views) views->HideOverlay();
    // Taken out before it runs, so the callback may show another ad without its new `onClosed`
    // being overwritten.
    if (const auto closed = std::exchange(onClosed, nullptr)) closed(watched);
}

}  // namespace tanwick::services
