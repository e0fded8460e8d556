#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/process.h"

namespace tanwick {
namespace {

using nlohmann::json;

class AutoplayTest : public EngineTest {
protected:
    /// Plays from an empty data folder, and expects each level to be finished without an error.
    std::vector<json> Play(int levels, std::vector<std::string> more = {}) {
        more.insert(more.begin(),
                    {"tanwick-autoplay", "--data-dir", options.dataDir, "--levels", std::to_string(levels)});
        Process autoplay(more);
        std::vector<json> results;
        for (std::string line; !(line = autoplay.ReadLine()).empty();) results.push_back(json::parse(line));
        EXPECT_EQ(autoplay.Finish(), 0) << autoplay.Errors();
        EXPECT_EQ(std::ssize(results), levels);
        for (const json& result : results) EXPECT_TRUE(result["finished"] == true && result["errors"] == 0) << result;
        return results;
    }
};

TEST_F(AutoplayTest, ANewPlayerMeetsEveryGuideAndFinishesTheFirstLevelAtItsPace) {
    const json result = Play(1).at(0);
    EXPECT_THAT(result["gameMinutes"].get<double>(), testing::AllOf(testing::Ge(12), testing::Le(25)));
    const json prefs = json::parse(std::ifstream(options.dataDir / "prefs.json"));
    for (const char* guide :
         {"MainGuide", "MapUpgradeGuide", "LockGuide", "MapWarehouseGuide", "RocketGuide", "X2BoostGuide",
          "CameraScaleGuide", "GoalsGuide", "InventoryGuide", "SoftUpgradesGuide"}) {
        EXPECT_EQ(prefs.value(guide, 0), 1) << guide;
    }
}

TEST_F(AutoplayTest, TheFirstThreeLevelsNeverLeaveThePlayerIdleForLong) {
#if __has_feature(address_sanitizer) || !defined(__OPTIMIZE__)
    GTEST_SKIP() << "Too long for this build";
#endif
    for (const json& result : Play(3)) EXPECT_LE(result["longestWaitSeconds"].get<int>(), 120) << result;
}

class MonkeyTest : public AutoplayTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, TheLevelCanStillBeFinished) {
    Play(1, {"--monkey", "120", "--seed", std::to_string(GetParam())});
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tanwick
