/*
 * Passes ad requests on to a single provider and turns its callbacks into the events of the
 * manager. The switches are stored in the provider too, so even reading one needs it. `Initialize`
 * must therefore run before any switch is touched or any ad is requested.
 */
#include "game/sdk/ads/ads_manager.h"

#include "engine/scene/scene_manager.h"
#include "game/sdk/ads/ads_provider_quillon.h"

namespace tanwick::game {

bool AdsManager::IsBannerEnable() const {
    return provider->isBannerEnable;
}

void AdsManager::SetIsBannerEnable(bool value) {
    provider->isBannerEnable = value;
    if (!value) HideBanner();
}

bool AdsManager::IsInterstitialEnable() const {
    return provider->isInterstitialEnable;
}

void AdsManager::SetIsInterstitialEnable(bool value) {
    provider->isInterstitialEnable = value;
}

bool AdsManager::IsRewardedEnable() const {
    return provider->isRewardedEnable;
}

void AdsManager::SetIsRewardedEnable(bool value) {
    provider->isRewardedEnable = value;
}

void AdsManager::Initialize() {
    // The check stands here as well as in the overload because the argument is evaluated first:
    // without it, a second call would add another child object.
    if (!provider) Initialize(Scenes().Persistent().AddChild("ZandorWrapperAds"));
}

void AdsManager::Initialize(GameObject& dontDestroyObject) {
    if (provider) return;
    provider = dontDestroyObject.AddComponent<AdsProviderQuillon>();
    // The callbacks are set before the provider starts, so a close reported during its start is
    // not lost. They capture `this`, so the manager must outlive their use.
    provider->InterstitialClose = [this] { InterstitialClose(); };
    provider->RewardedStateClose = [this](bool isComplete) { RewardedClose(isComplete); };
    provider->Initialize();
}

void AdsManager::ShowBanner() {
    if (IsBannerEnable()) provider->ShowBanner();
}

void AdsManager::HideBanner() {
    provider->HideBanner();
}

bool AdsManager::ShowInterstitial(std::string_view placement) {
    // False means either that the switch is off or that the provider refused; the caller cannot
    // tell which.
    return IsInterstitialEnable() && provider->ShowInterstitial(placement);
}

bool AdsManager::IsRewardedAvailable(std::string_view placement) const {
    return provider->IsRewardedAvailable(placement);
}

bool AdsManager::IsInterstitialAvailable(std::string_view placement) const {
    return provider->IsInterstitialAvailable(placement);
}

void AdsManager::ShowRewardedVideo(std::string_view placement) {
    if (IsRewardedEnable()) {
        provider->ShowRewardedVideo(placement);
    } else {
        RewardedClose(true);
    }
}

}  // namespace tanwick::game
