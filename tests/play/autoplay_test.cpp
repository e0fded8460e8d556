#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/host/folders.h"
#include "game/foundation/signals.h"
#include "game/map/sectors/map_sectors.h"
#include "support/game_test.h"
#include "support/process.h"

namespace tanwick::game {
namespace {

using nlohmann::json;

class AutoplayTest : public GameTest {
protected:
    /// Plays from the data folder, empty at first, and expects each level to be finished without an error.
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

    /// Leaves a save at the start of a later level, as finishing the earlier ones in the game does. It has none of
    /// the cards that those levels would have given, which the items need from the sixth level on.
    void FinishLevels(int count) {
        CompleteGuides();
        Launch();
        for (int finished = 0; finished < count; ++finished) {
            Service<SignalBus>().Fire(TryFinishLevelSignal{Service<MapSectors>().MaxSector()});
            WaitForNextScene();
        }
        application->Quit();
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

struct MonkeyRun {
    int seed;
    int levelsBefore = 0;
    int seconds = 120;
};

class MonkeyTest : public AutoplayTest, public testing::WithParamInterface<MonkeyRun> {};

TEST_P(MonkeyTest, TheLevelCanStillBeFinished) {
    const MonkeyRun run = GetParam();
    if (run.levelsBefore > 0) FinishLevels(run.levelsBefore);
    Play(1, {"--monkey", std::to_string(run.seconds), "--seed", std::to_string(run.seed)});
}

// Seed 17 leaves a window over the map while the tutorial shows a drag.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Values(MonkeyRun{1}, MonkeyRun{2}, MonkeyRun{3},
                                         MonkeyRun{.seed = 17, .seconds = 600}, MonkeyRun{.seed = 4, .levelsBefore = 2},
                                         MonkeyRun{.seed = 7, .levelsBefore = 1}),
                         [](const testing::TestParamInfo<MonkeyRun>& info) {
                             return fmt::format("Seed{}AfterLevel{}", info.param.seed, info.param.levelsBefore);
                         });

// The script that plays the whole chain answers for itself, without playing.
TEST(CampaignScriptTest, AnswersHelpWithItsUseAndTheAutoplayersOptions) {
    const std::string script = FindAssetsFolder().parent_path() / "scripts" / "campaign";
    for (const char* help : {"--help", "-h"}) {
        Process campaign({script, "--seed", "2", help});
        std::vector<std::string> lines;
        for (std::string line; !(line = campaign.ReadLine()).empty();) lines.push_back(line);
        ASSERT_EQ(campaign.Finish(), 0) << help << campaign.Errors();
        ASSERT_FALSE(lines.empty()) << help;
        EXPECT_THAT(lines.front(), testing::StartsWith("Usage: scripts/campaign [OPTIONS]")) << help;
        EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("--seed N"))) << help;
        EXPECT_THAT(lines, testing::Each(testing::Not(testing::StartsWith("|")))) << help;
    }
}

}  // namespace
}  // namespace tanwick::game
