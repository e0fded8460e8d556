/*
 * Checks what the start of a level does to the ads and to the analytics log. Settings and
 * preferences that a test needs are written before Launch, then a small map is played and the ad
 * service, the preferences or analytics.jsonl is read. The log outlives Relaunch, so lists
 * expected after it still hold the earlier lines.
 */
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/preferences.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/levels/game_level_service.h"
#include "services/sdk/ad_service.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using Lines = std::vector<std::string>;

class LevelStartTest : public GameTest {
protected:
    /// The arguments of the analytics calls whose name begins so.
    Lines Reports(std::string_view call) const {
        Lines found;
        std::istringstream log(ReadDataFile("analytics.jsonl"));
        for (std::string line; std::getline(log, line);) {
            const JsonValue report = JsonValue::Parse(line);
            // Names match by their beginning, and the log's order is kept, so tests can compare
            // whole lists or pick a report by its index.
            if (report.Find("call")->If<std::string>()->starts_with(call)) found.push_back(report.Find("args")->Text());
        }
        return found;
    }

    static const services::AdService& Ads() { return Global<services::AdService>(); }
};

TEST_F(LevelStartTest, ANewPlayerSeesNoAdsUntilFifteenTilesAreOpen) {
    WriteDataFile("settings.json", R"({"ads": {"interstitialGapSeconds": 0}})");
    // The stars open 7 + 6 = 13 tiles. The tap before Relaunch makes 14, still without a banner.
    Launch({.map = {".* .* .* .* .* .* .*", ".* .* .* .* .* .*", ". . ."}});
    TapHex({0, 2});
    Relaunch();
    EXPECT_FALSE(Ads().IsBannerVisible());

    // The fifteenth tile brings the banner but no interstitial; that comes only with the next tile
    // opened by a tap.
    TapHex({1, 2});
    EXPECT_TRUE(Ads().IsBannerVisible());
    EXPECT_EQ(Ads().Overlay(), services::AdOverlay::None);

    // The tiles that composition opens ask for none.
    Relaunch();
    EXPECT_TRUE(Ads().IsBannerVisible());
    EXPECT_EQ(Ads().Overlay(), services::AdOverlay::None);
    TapHex({2, 2});
    EXPECT_EQ(Ads().Overlay(), services::AdOverlay::Interstitial);
}

TEST_F(LevelStartTest, NoAdsHoldsFromTheStart) {
    Prefs().SetInt("IsNoADS", 1);
    Prefs().SetInt("IsAdsDisableOnStarted", 0);
    Launch({.map = {".*"}});
    EXPECT_FALSE(Ads().IsBannerVisible());
}

TEST_F(LevelStartTest, TheReportedCoinsAddUpWithCitySalesSummedBetweenThem) {
    Launch({.map = {".* sawmill"}});
    auto& wallet = Service<GlobalResourceStorage>();
    for (int sale = 0; sale < 3; ++sale) wallet.AccrueMoney(10, "City");
    RunFor(20s);
    TapHex({1, 0});
    wallet.AccrueMoney(5, "City");
    RunFor(59s);
    // The second number is the balance before the change: 100 + 30 = 130, and 130 - 2 = 128 for
    // the sale below. The three sales of 10 form one line, placed before the purchase, while the
    // sale of 5 is not yet reported.
    Lines expected{R"([100,0,"Continent Start","gold"])", R"([30,100,"City","gold"])", R"([2,130,"Buy tile","gold"])"};
    EXPECT_EQ(Reports("trackSoft"), expected);

    RunFor(65s);
    Relaunch();
    expected.emplace_back(R"([5,128,"City","gold"])");
    EXPECT_EQ(Reports("trackSoft"), expected);
    EXPECT_EQ(Reports("trackChunkStarted").at(1), R"(["",2,{"price":2,"buildingType":"Factory","gold_per_minute":0}])");
}

TEST_F(LevelStartTest, EverySceneReportsItsStartAndItsMinutesButTheLaunchIsReportedOnce) {
    Launch({.map = {"forest* ."}});
    RunFor(61s);
    Service<GameLevelService>().Restart();
    WaitForNextScene();

    EXPECT_EQ(Reports("trackApplicationLoaded").size(), 1U);
    // One line comes from Launch and an equal one from Restart.
    EXPECT_EQ(Reports("trackLevelStarted"), Lines(2, R"(["Fixture 1_1",1,0,"",0,""])"));
    EXPECT_EQ(Prefs().GetInt("MinutesInGame"), 3);
    // Parsing and printing the text again gives it the same form as Reports, which also goes
    // through Text().
    const JsonValue levelData =
        R"({"continent_name":"Fixture 1","building_upgrades_count":0,"common_upgrades_count":0,)"
        R"("max_building_upgrade":0,"items_count":0,"gold_per_minute":0,"x2_booster_active":0,)"
        R"("x2_income_active":0,"interstitials_count":0,"rewarded_count":0})";
    EXPECT_EQ(Reports("trackEvent").at(0), R"(["continent_started",-1,0,)" + levelData.Text() + "]");
}

}  // namespace
}  // namespace tanwick::game
