#include <functional>
#include <utility>

#include "engine/host/preferences.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "game/sdk/zandor_wrapper.h"
#include "services/sdk/ad_service.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using services::AdOverlay;
using services::AdService;

struct PlainAdViews final : Owner, services::IAdViews {
    void SetBannerVisible(bool visible) override { banner = visible; }
    void ShowInterstitial(std::function<void()> close) override { Show(std::move(close)); }
    void ShowRewarded(std::function<void()> abandon) override { Show(std::move(abandon)); }
    void SetRewardedProgress(Seconds, Seconds) override {}
    void HideOverlay() override { overlay = false; }

    void Show(std::function<void()> close) {
        overlay = true;
        pressClose = std::move(close);
    }

    // Kept after the overlay is hidden, so that a test can press close twice or after a change of
    // scene.
    std::function<void()> pressClose;
    bool banner = false;
    bool overlay = false;
};

class AdsTest : public EngineTest {
protected:
    void Start() {
        ZandorWrapperApp::Init();
        Global<AdService>().SetViews(views);
    }

    void PassTime(double seconds) {
        // Moves the host's clock in one jump and then runs frames so that the game can notice it.
        host.Pass(seconds);
        RunFrames();
    }

    static Task<bool> Interstitial() { return ZandorWrapperApp::ShowInterstitial("place"); }
    static Task<bool> Rewarded() { return ZandorWrapperApp::ShowRewarded("place"); }
    static int Interstitials() { return Prefs().GetInt("InterOnLevelCount"); }
    static int Rewards() { return Prefs().GetInt("RewardLOnLevelCount"); }

    PlainAdViews views;
};

TEST_F(AdsTest, InterstitialsKeepTheirGapFromTheStartAndFromAnyAd) {
    Start();
    PassTime(119);
    // With the default gap of 120 seconds, a request at 119 is refused and one at 120 is served.
    EXPECT_FALSE(Interstitial().Result());

    PassTime(1);
    const Task<bool> shown = Interstitial();
    EXPECT_EQ(Global<AdService>().Overlay(), AdOverlay::Interstitial);
    // Only one ad can show at a time, so a video is refused while the interstitial is up.
    EXPECT_FALSE(Rewarded().Result());
    PassTime(200);
    // An interstitial does not end by itself. Even after 200 seconds the task waits for the close
    // button.
    EXPECT_TRUE(shown.IsRunning());
    views.pressClose();
    // The second press must not complete or count the ad again, and the counter below stays at 1.
    views.pressClose();
    EXPECT_TRUE(shown.Result());
    EXPECT_FALSE(views.overlay);
    EXPECT_FALSE(Interstitial().Result());
    EXPECT_EQ(Interstitials(), 1);

    PassTime(120);
    // A video closed at once earns nothing but still restarts the gap, so the interstitial after
    // it is refused.
    Rewarded();
    views.pressClose();
    EXPECT_FALSE(Interstitial().Result());
}

TEST_F(AdsTest, OnlyAVideoWatchedForThreeSecondsIsRewarded) {
    Start();
    const Task<bool> abandoned = Rewarded();
    RunFor(2s);
    views.pressClose();
    EXPECT_FALSE(abandoned.Result());

    const Task<bool> watched = Rewarded();
    // A second request during a running video fails at once and leaves the first untouched.
    EXPECT_FALSE(Rewarded().Result());
    RunFor(2s);
    host.Post(FocusEvent{false});
    // The minute without focus does not count as watching. The video stands at 2 seconds, and the
    // one second that follows completes the three.
    PassTime(60);
    host.Post(FocusEvent{true});
    RunFrames();
    EXPECT_EQ(Global<AdService>().Overlay(), AdOverlay::Rewarded);
    EXPECT_EQ(Rewards(), 0);

    RunFor(1s);
    EXPECT_TRUE(watched.Result());
    EXPECT_FALSE(views.overlay);
    EXPECT_EQ(Rewards(), 1);
}

TEST_F(AdsTest, RequestsOutliveTheSceneAndTheWaitOfTheirCaller) {
    Start();
    Scenes().Register("Next", [](GameObject&) {});
    PassTime(120);
    // Cancels only the caller's wait. The ad stays up, and closing it in the next scene still
    // counts it.
    Interstitial().Cancel();
    Scenes().Load("Next");
    RunFrames(2);
    views.pressClose();
    EXPECT_EQ(Interstitials(), 1);

    const Task<bool> orphan = Rewarded();
    Scenes().Load("Next");
    RunFor(3s);
    // The task that was started before the change of scene does not succeed, yet the reward is
    // counted. The service is also free again, as the last line starts another video.
    EXPECT_FALSE(orphan.Succeeded());
    EXPECT_EQ(Rewards(), 1);
    EXPECT_TRUE(Rewarded().IsRunning());
}

TEST_F(AdsTest, SwitchesRefuseInterstitialsAndGrantRewardsWithoutAnAd) {
    Start();
    PassTime(120);
    IAdsManager& ads = ZandorWrapper::AdsManager();
    ads.SetIsInterstitialEnable(false);
    ads.SetIsRewardedEnable(false);

    // The switch does not change the availability query, only the outcome of the request.
    EXPECT_TRUE(ads.IsInterstitialAvailable("place"));
    EXPECT_FALSE(Interstitial().Result());
    // A switched-off video grants its reward at once without an overlay. Both calls succeed in a
    // row and both are counted.
    EXPECT_TRUE(Rewarded().Result());
    EXPECT_TRUE(Rewarded().Result());
    EXPECT_FALSE(views.overlay);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(Rewards(), 2);
}

TEST_F(AdsTest, BannerFollowsItsSwitchAndTheRemoteRule) {
    Start();
    ZandorWrapper::AdsManager().SetIsBannerEnable(true);
    // Enabling the banner on the manager does not show it yet. The app's own call does.
    EXPECT_FALSE(views.banner);
    ZandorWrapperApp::SetBannerEnable(true);
    EXPECT_TRUE(views.banner);
    ZandorWrapperApp::SetBannerEnable(false);
    // An explicit request must not bring back a banner that is switched off.
    ZandorWrapper::AdsManager().ShowBanner();
    EXPECT_FALSE(views.banner);

    WriteDataFile("remote-config.json", R"({"isBannerEnabled": 2})");
    // Starts a new application after the remote file is written. Its rule then outweighs the app's
    // request to show the banner.
    StartApplication();
    Start();
    ZandorWrapperApp::SetBannerEnable(true);
    EXPECT_FALSE(views.banner);
    EXPECT_FALSE(ZandorWrapper::AdsManager().IsBannerEnable());
}

TEST_F(AdsTest, PremiumLastsAndLeavesOnlyRewardedAds) {
    Start();
    ZandorWrapper::PurchasingManager().EnablePremium();
    // Quitting and starting again shows that the premium state is stored and not just held in
    // memory.
    application->Quit();
    StartApplication();
    Start();
    // Waits out the gap, so the refused interstitial below can only be due to premium.
    PassTime(120);

    ZandorWrapperApp::SetBannerEnable(true);
    EXPECT_FALSE(views.banner);
    EXPECT_FALSE(Interstitial().Result());
    EXPECT_TRUE(Rewarded().IsRunning());
}

TEST_F(AdsTest, TheOperatorCanTakeAllAdsAway) {
    WriteDataFile("settings.json", R"({"ads": {"available": false, "interstitialGapSeconds": 0}})");
    Start();
    ZandorWrapperApp::SetBannerEnable(true);
    EXPECT_FALSE(views.banner);
    EXPECT_FALSE(Interstitial().Result());
    // Unlike a video that is merely switched off, one that is unavailable gives no reward.
    EXPECT_FALSE(Rewarded().Result());
}

}  // namespace
}  // namespace tanwick::game
