/*
 * Declares the imitation provider and the bit flags that say which kinds of ad it has ready. The
 * flags are public, so a caller can make a kind unavailable while running.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/sdk/ads/ads_provider.h"

namespace tanwick::game {

class MockGuiItem;
class MockRewardedItem;

// Each value is a bit of its own, so kinds can be combined; a new one needs the next power of two.
enum class MockAds { Banner = 1, Interstitial = 2, Rewarded = 4 };

constexpr MockAds operator|(MockAds a, MockAds b) {
    return static_cast<MockAds>(static_cast<int>(a) | static_cast<int>(b));
}

/// Draws imitation ads of its own, for builds without an SDK. `ProviderMock` holds its two settings.
class AdsProviderMock final : public Component, public IAdsProvider {
public:
    void Initialize() override;
    bool ShowInterstitial(std::string_view placement) override;
    bool IsInterstitialAvailable(std::string_view placement) const override;
    bool IsRewardedAvailable(std::string_view placement) const override;
    void ShowRewardedVideo(std::string_view placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    MockAds mockAdsReady = MockAds::Banner | MockAds::Interstitial | MockAds::Rewarded;

private:
    // Adding a bit that is already set changes nothing. With banner and rewarded ready the flags
    // are 5: rewarded gives 5 | 4 = 5, true; interstitial gives 5 | 2 = 7, false.
    bool IsReady(MockAds kind) const { return (mockAdsReady | kind) == mockAdsReady; }
    void CloseInterstitial();
    void CloseRewarded(bool isComplete);

    // Null until `Initialize` has run.
    MockGuiItem* mockBanner = nullptr;
    MockGuiItem* mockInterstitial = nullptr;
    MockRewardedItem* mockRewarded = nullptr;
    /// In real seconds.
    double lastTimeShowAd = 0;
};

}  // namespace tanwick::game
