/*
 * Checks the buttons and bars of the speed and income boosts through rewarded ads, free use and
 * ads that fail or are abandoned. The tests tap as a player does and let time run, then compare
 * which of the four elements are shown. The lengths of 20 and 30 seconds are set before the
 * launch, and the waits are chosen to fall on either side of them.
 */
#include <string>

#include "game/economy/boosts/booster_model.h"
#include "game/progression/inventory/inventory_feature.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class BoostButtonsTest : public GameTest {
protected:
    BoostButtonsTest() {
        SetRemote("speedBoostTimeSecond", 20);
        SetRemote("extraIncomeBoostTimeSecond", 30);
    }

    void WatchAd(std::string_view button) {
        Tap(button);
        // Long enough for the ad to finish, with less than a second of the boost used up
        // afterwards.
        RunFor(3.2s);
    }

    /// The buttons and bars that are on the screen.
    static std::string Layout() {
        std::string shown;
        for (const char* name : {"Speed", "SpeedBar", "Income", "IncomeBar"}) {
            if (Root().Find("Boosts")->Find(name)) shown += (shown.empty() ? "" : " ") + std::string(name);
        }
        return shown;
    }

    int Offers(const std::string& placement) const {
        const std::string log = ReadDataFile("analytics.jsonl");
        // The pattern stops before the closing quote, so a placement also matches longer names
        // that begin with it.
        const std::string line = R"("trackRewardedOffer","args":[")" + placement;
        int count = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }

    FixtureLevel level{.map = {"forest* .* city*"}};
};

TEST_F(BoostButtonsTest, BothBoostsRunForAnAdEachAndEnd) {
    Launch(level);
    EXPECT_EQ(Layout(), "Speed");
    EXPECT_TRUE(Sees("SPEED x3.0") && Sees("0M. 20S."));

    WatchAd("Speed");
    EXPECT_EQ(Layout(), "SpeedBar Income");
    EXPECT_TRUE(Sees("SPEED!") && Sees("x3.0") && Sees("0M. 19S."));
    RunFor(0.3s);
    ShotOnRequest("hud_speed");

    WatchAd("Income");
    EXPECT_EQ(Layout(), "SpeedBar IncomeBar");
    EXPECT_EQ(Service<BoosterModel>().GetExtraBonus(), 2);
    RunFor(5s);
    EXPECT_FALSE(Sees("INCOME!"));
    ShotOnRequest("hud_both_boosts");

    // Since the speed boost began, 0.3 + 3.2 + 5 + 12 = 20.5 seconds have passed, more than its
    // 20. Income has used about 17 of its 30 and runs out in the next 14.
    RunFor(12s);
    EXPECT_EQ(Layout(), "Speed IncomeBar");
    RunFor(14s);
    EXPECT_EQ(Layout(), "Speed");
    // Speed is offered at the launch and again when its button returns.
    EXPECT_EQ(Offers("ad_rewarded_x2_booster"), 2);
    EXPECT_EQ(Offers("ad_rewarded_x2_income"), 1);
}

TEST_F(BoostButtonsTest, TheIncomeBoostHasItsBarWhenTheSpeedBoostEndsDuringItsAd) {
    Launch(level);
    WatchAd("Speed");
    // Leaves about one second of speed, less than the income ad takes.
    RunFor(18.5s);
    WatchAd("Income");
    EXPECT_EQ(Layout(), "Speed IncomeBar");
}

TEST_F(BoostButtonsTest, TheSpeedBoostIsFreeUntilItsGuideIsComplete) {
    level.guidesLeft = {"X2BoostGuide"};
    Launch(level);
    EXPECT_TRUE(Sees("FREE"));
    ShotOnRequest("hud_free");
    // No ad is waited for: the boost has to start with the tap itself.
    Tap("Speed");
    EXPECT_EQ(Layout(), "SpeedBar Income");
}

TEST_F(BoostButtonsTest, AnAbandonedAdStartsNothing) {
    Launch(level);
    Tap("Speed");
    RunFor(1s);
    Tap("Close");
    RunFor(3s);
    EXPECT_EQ(Layout(), "Speed");
}

TEST_F(BoostButtonsTest, WithoutAnAdAHintShowsAndASecondTapRestartsIt) {
    WriteDataFile("settings.json", R"({"ads": {"available": false}})");
    Launch(level);
    Tap("Speed");
    RunFor(1s);
    Tap("Speed");
    RunFor(0.6s);
    ShotOnRequest("hud_hint");
    RunFor(0.3s);
    // The hint is still there 1.9 seconds after the first tap but gone 1.8 seconds after the
    // second, so the second tap must have restarted it.
    EXPECT_TRUE(Sees("ADS NOT AVAILABLE"));
    RunFor(0.9s);
    EXPECT_FALSE(Sees("ADS NOT AVAILABLE"));
    EXPECT_EQ(Layout(), "Speed");
}

TEST_F(BoostButtonsTest, AnItemChangesTheLabelAtOnce) {
    Launch(level);
    InventoryItem& item = *Service<InventoryFeature>().GetItem(InventoryItemType::SpeedBoosterDuration);
    item.LevelUp();
    // The bonus is a percentage of 20 seconds, hence the division by 5: a bonus of 10 would give
    // 22.
    EXPECT_TRUE(Sees("0M. " + std::to_string(20 + item.CurrentBonus() / 5) + "S."));
}

}  // namespace
}  // namespace tanwick::game
