/*
 * Adapts the static ad functions of `Quillon` to the provider interface, holding no ad state
 * beyond the inherited switches and callbacks.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/sdk/ads/ads_provider.h"
#include "game/sdk/publisher/quillon.h"

namespace tanwick::game {

/// The ads of the publisher's SDK.
class AdsProviderQuillon final : public Component, public IAdsProvider {
public:
    void Initialize() override {}
    bool ShowInterstitial(std::string_view placement) override {
        // The callback is handed over with the request, so it must be set before an ad is shown.
        // The countdown is the same as in `IsInterstitialAvailable`, so that both calls ask under
        // the same condition.
        return Quillon::showInterstitial(placement, InterstitialClose, kNoCountdown);
    }
    bool IsInterstitialAvailable(std::string_view placement) const override {
        return Quillon::isInterstitialAvailable(placement, kNoCountdown);
    }
    bool IsRewardedAvailable(std::string_view placement) const override {
        return Quillon::isRewardedAvailable(placement);
    }
    void ShowRewardedVideo(std::string_view placement) override {
        Quillon::showRewarded(placement, RewardedStateClose);
    }
    void ShowBanner() override { Quillon::showBanner(); }
    void HideBanner() override { Quillon::hideBanner(); }

private:
    static constexpr int kNoCountdown = 0;
};

}  // namespace tanwick::game
