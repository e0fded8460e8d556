#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/sdk/ad_views.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

namespace kit {
class Bar;
}

/// What stands where the publisher's ads would: a banner, and one overlay for interstitial and rewarded ads.
/// Its canvas is in front of all others.
class PlaceholderAds final : public Component, public services::IAdViews {
public:
    /// Makes the views, kept across scenes, and hands them to the ad service.
    static void Install();

    void SetBannerVisible(bool visible) override;
    void ShowInterstitial(std::function<void()> close) override;
    void ShowRewarded(std::function<void()> abandon) override;
    void SetRewardedProgress(Seconds watched, Seconds length) override;
    void HideOverlay() override;

private:
    void BuildBanner();
    void BuildOverlay();
    void ShowOverlay(bool isRewarded, std::function<void()> close);
    void OnCloseClicked();

    Ref<GameObject> banner;
    Ref<GameObject> overlay;
    Ref<Image> picture;
    Ref<Text> message;
    Ref<kit::Bar> progress;
    std::function<void()> onClose;
};

}  // namespace tanwick::game
