/*
 * Puts the ad calls of the game in front of the ads manager and turns its close events into
 * awaitable answers. Requests run in one global AdRequests object, so they outlive a caller who
 * stops waiting. Each finished interstitial and each completed rewarded video raises its counter
 * in the player prefs.
 */
#include "game/monetisation/ads/zandor_wrapper_app.h"

#include <optional>
#include <utility>

#include "game/foundation/prefs/player_prefs_service.h"
#include "game/sdk/wrapper/initializer_providers.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

/// Owns the requests in the application's name.
class AdRequests : public Owner {
public:
    Task<bool> ShowInterstitial(std::string place) {
        IAdsManager& ads = ZandorWrapperApp::AdsManager();
        if (!ads.IsInterstitialAvailable(place)) co_return false;

        CompletionSource<> closed;
        Owner listener;
        // Subscribed before the ad is shown, so that a close raised during the call is not missed.
        ads.OnInterstitialClose.Subscribe(&listener, [&closed] { closed.SetResult(); });
        if (!ads.ShowInterstitial(place)) co_return false;

        co_await closed.Wait();
        // Reached only once the ad has closed; an unavailable or refused one returns false and is
        // not counted.
        PlayerPrefsService::SetInterOnLevelCount(PlayerPrefsService::InterOnLevelCount() + 1);
        co_return true;
    }

    Task<bool> ShowRewarded(std::string placement) {
        IAdsManager& ads = ZandorWrapperApp::AdsManager();
        // One rewarded video at a time: a second request gets false at once while the first is
        // pending.
        if ((rewardedShowTask && rewardedShowTask->IsPending()) || !ads.IsRewardedAvailable(placement)) co_return false;

        // A fresh source replaces the finished one, and its wait is taken before the video starts,
        // so even an immediate close finds it ready.
        const Task<bool> answer = rewardedShowTask.emplace().Wait();
        ads.OnRewardedStateClose.Subscribe(this, &AdRequests::AdsManagerOnOnRewardedStateClose);
        ads.ShowRewardedVideo(placement);
        co_return co_await answer;
    }

private:
    void AdsManagerOnOnRewardedStateClose(bool isComplete) {
        // Dropped before the result is set, since the resumed caller may ask for the next video,
        // which subscribes again.
        ZandorWrapperApp::AdsManager().OnRewardedStateClose.Unsubscribe(this);
        // Counted first: the result resumes the caller at once, who may go on to save or report the counter.
        if (isComplete) PlayerPrefsService::SetRewardedOnLevelCount(PlayerPrefsService::RewardedOnLevelCount() + 1);
        rewardedShowTask->SetResult(isComplete);
    }

    std::optional<CompletionSource<bool>> rewardedShowTask;
};

/// The caller's own wait for a request: cancelling it leaves the request running.
Task<bool> AnswerOf(Task<bool> request) {
    co_return co_await request;
}

}  // namespace

void ZandorWrapperApp::Init() {
    ZandorWrapper::Initialize();
    ProviderMock::SetShowAds(true);
}

IAdsManager& ZandorWrapperApp::AdsManager() {
    return ZandorWrapper::AdsManager();
}

void ZandorWrapperApp::SetBannerEnable(bool isEnabled) {
    // The config can overrule the caller: unless its flag is 1, even a request to enable switches
    // the banner off.
    const bool show = isEnabled && ZandorWrapper::ConfigManager().GetConfig().isBannerEnabled == 1;
    AdsManager().SetIsBannerEnable(show);
    if (show) AdsManager().ShowBanner();
}

Task<bool> ZandorWrapperApp::ShowInterstitial(std::string place) {
    return AnswerOf(Global<AdRequests>().ShowInterstitial(std::move(place)));
}

Task<bool> ZandorWrapperApp::ShowRewarded(std::string placement) {
    return AnswerOf(Global<AdRequests>().ShowRewarded(std::move(placement)));
}

}  // namespace tanwick::game
