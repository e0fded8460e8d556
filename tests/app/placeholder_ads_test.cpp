/*
 * Shows placeholder ads over the showcase screen and checks that they keep taps from the game, and
 * that their callbacks come at the right moment with the right answer. The fixture installs the
 * ads and collects the answers of the rewarded ones, in order, in `results`.
 */
#include "app/ads/placeholder_ads.h"

#include <vector>

#include "game/kit/showcase.h"
#include "services/sdk/ad_service.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class PlaceholderAdsTest : public EngineTest {
protected:
    PlaceholderAdsTest() {
        PlaceholderAds::Install();
        RunFrames();
    }

    static services::AdService& Ads() { return Global<services::AdService>(); }

    void RequestRewarded() {
        Ads().ShowRewarded([this](bool watched) { results.push_back(watched); });
    }

    Showcase showcase{Root()};
    std::vector<bool> results;
};

TEST_F(PlaceholderAdsTest, ARewardedAdBlocksTheGameUntilItIsWatchedOrAbandoned) {
    // Found before the ad opens, so that the same point can be tapped with and without an ad over
    // it.
    const Vec2 goalsButton = Player::Find("GOALS")->rect.Center();
    RequestRewarded();
    player.Tap(goalsButton);
    EXPECT_FALSE(showcase.goals->ActiveSelf());

    RunFor(1s);
    ShotOnRequest("rewarded");
    EXPECT_TRUE(Sees("Reward in 2s"));
    // Closed after one second of three, the ad counts as abandoned and answers false.
    Tap("Close");
    EXPECT_EQ(results, std::vector{false});

    RequestRewarded();
    // Just past the full three seconds: the answer is true without a tap on anything.
    RunFor(3.1s);
    EXPECT_EQ(results, (std::vector{false, true}));
    player.Tap(goalsButton);
    EXPECT_TRUE(showcase.goals->ActiveSelf());
}

TEST_F(PlaceholderAdsTest, AnInterstitialCoversWindowsAndWaitsToBeClosed) {
    Ads().SetBannerWanted(true);
    RunFrames();
    ShotOnRequest("banner");
    EXPECT_TRUE(Sees("PLACEHOLDER AD"));

    showcase.goals->SetActive(true);
    player.StayAway(600);
    int closed = 0;
    ASSERT_TRUE(Ads().ShowInterstitial([&] { ++closed; }));
    RunFor(10s);
    ShotOnRequest("interstitial");
    // Ten seconds alone do not end an interstitial; its callback waits for the tap on Close.
    EXPECT_EQ(closed, 0);

    Tap("Close");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(showcase.goals->ActiveSelf());
}

}  // namespace
}  // namespace tanwick::game
