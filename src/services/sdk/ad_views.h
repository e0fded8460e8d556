#pragma once

#include <functional>

#include "engine/core/time.h"

namespace tanwick::services {

/// What the placeholder ads look like. `AdService` decides when they come and go; the views only show.
/// The implementation is an `Owner` kept across scenes, plugged in with `Global<AdService>().SetViews(views)`.
/// An overlay blocks all input from the call that shows it until `HideOverlay`.
class IAdViews {
public:
    virtual ~IAdViews() = default;

    virtual void SetBannerVisible(bool visible) = 0;

    /// `close` is for the overlay's close button.
    virtual void ShowInterstitial(std::function<void()> close) = 0;
    /// `abandon` is for the overlay's close button. An ad that is left to run ends by itself.
    virtual void ShowRewarded(std::function<void()> abandon) = 0;
    /// Called right after `ShowRewarded` and then in every frame of the ad.
    virtual void SetRewardedProgress(Seconds watched, Seconds length) = 0;
    virtual void HideOverlay() = 0;
};

}  // namespace tanwick::services
