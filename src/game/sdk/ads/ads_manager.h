#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace tanwick {
class GameObject;
}

namespace tanwick::game {

class IAdsProvider;

/// The one gate through which ads are shown. A request that a switch forbids never reaches the SDK;
/// the questions about availability ignore the switches.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual bool IsBannerEnable() const = 0;
    /// False also hides the banner; true does not show it.
    virtual void SetIsBannerEnable(bool value) = 0;
    virtual bool IsInterstitialEnable() const = 0;
    virtual void SetIsInterstitialEnable(bool value) = 0;
    virtual bool IsRewardedEnable() const = 0;
    virtual void SetIsRewardedEnable(bool value) = 0;

    virtual void Initialize() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsRewardedAvailable(std::string_view placement) const = 0;
    virtual bool IsInterstitialAvailable(std::string_view placement) const = 0;
    /// With rewarded ads switched off, the video counts as watched before this returns.
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    Event<> OnInterstitialClose;
    Event<bool> OnRewardedStateClose;  ///< True when the video was watched to its end.
};

class AdsManager final : public IAdsManager {
public:
    bool IsBannerEnable() const override;
    void SetIsBannerEnable(bool value) override;
    bool IsInterstitialEnable() const override;
    void SetIsInterstitialEnable(bool value) override;
    bool IsRewardedEnable() const override;
    void SetIsRewardedEnable(bool value) override;

    void Initialize() override;
    void Initialize(GameObject& dontDestroyObject);
    void ShowBanner() override;
    void HideBanner() override;
    bool ShowInterstitial(std::string_view placement) override;
    bool IsRewardedAvailable(std::string_view placement) const override;
    bool IsInterstitialAvailable(std::string_view placement) const override;
    void ShowRewardedVideo(std::string_view placement) override;

    void InterstitialClose() { OnInterstitialClose.Raise(); }
    void RewardedClose(bool isComplete) { OnRewardedStateClose.Raise(isComplete); }

private:
    Ref<IAdsProvider> provider;
};

}  // namespace tanwick::game
