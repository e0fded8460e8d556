#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/core/owner.h"
#include "engine/core/time.h"
#include "services/sdk/ad_views.h"

namespace tanwick::services {

enum class AdOverlay { None, Interstitial, Rewarded };

/// The rules of the placeholder ads, reached with `Global`. One overlay is up at a time, and its callback runs
/// exactly once, after the overlay has gone. Without views there are no ads.
class AdService : public Owner {
public:
    static constexpr Seconds kRewardedLength = 3s;

    void SetViews(IAdViews& value);
    /// Premium mode does away with the banner and the interstitials; rewarded ads stay.
    void SetPremium(bool value);

    AdOverlay Overlay() const { return overlay; }
    bool IsBannerVisible() const;
    void SetBannerWanted(bool wanted);

    bool IsInterstitialAvailable() const;
    /// Answers false, and never calls `closed`, when none is available.
    bool ShowInterstitial(std::function<void()> closed);

    bool IsRewardedAvailable() const;
    /// Reports false at once when none is available.
    void ShowRewarded(std::function<void(bool watched)> closed);

private:
    bool CanShowOverlay() const;
    void RefreshBanner();
    Task<> PlayRewarded();
    void Close(bool watched);

    Ref<IAdViews> views;
    AdOverlay overlay = AdOverlay::None;
    std::function<void(bool)> onClosed;
    Task<> playback;
    /// In real seconds. The start of the application counts as an ad.
    double lastAdEndedAt = 0;
    bool bannerWanted = false;
    bool premium = false;
};

}  // namespace tanwick::services
