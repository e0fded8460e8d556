#pragma once

#include <functional>
#include <string_view>

namespace tanwick::game {

/// A source of ads. It keeps the switches of the manager, which is the one to enforce them.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Initialize() = 0;
    virtual bool ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsInterstitialAvailable(std::string_view placement) const = 0;
    virtual bool IsRewardedAvailable(std::string_view placement) const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    std::function<void()> InterstitialClose;
    std::function<void(bool isComplete)> RewardedStateClose;
    bool isBannerEnable = true;
    bool isInterstitialEnable = true;
    bool isRewardedEnable = true;
};

}  // namespace tanwick::game
