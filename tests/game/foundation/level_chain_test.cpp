/*
 * Checks how the level service walks a chain of levels that comes from the remote configuration,
 * and how the saved progress survives changed chains and damaged records. A test launches with a
 * chain written in letters, finishes some levels and compares the letters played or the record
 * left in the preferences. Launching again with another chain stands for an update of the
 * configuration, since the preferences stay unless a test deletes them.
 */
#include "game/foundation/levels/level_chain.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/host/preferences.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/levels/scene_names.h"
#include "game/foundation/levels/user_level_data_layer.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

constexpr char kFirstBuiltInLevel[] = "969916c403b146c4a9c976aa34cf7201";

class LevelChainTest : public EngineTest {
protected:
    // A, B and C use one letter as both guid and asset, so a string of file names reads like a
    // chain. M has a guid but no asset, which makes it a level without a map.
    LevelChainTest() {
        for (const char* name : {"A", "B", "C"}) settings.levels.push_back({.asset = name, .guid = name});
        settings.levels.push_back({.guid = "M"});
        settings.levels.push_back({.asset = "Level 1", .guid = kFirstBuiltInLevel});
    }

    /// One letter for each level, in lower case for one that is soft-skipped.
    static std::string Chain(std::string_view letters) {
        // Chain("AbC") lists the guids A, B and C, with B marked SoftSkip and the others InBuild.
        // Letters from 'a' upwards count as lower case, so only plain letters are meant to be
        // passed.
        LevelChain chain;
        for (const char letter : letters) {
            const bool skipped = letter >= 'a';
            chain.data.push_back({.levelGuid = std::string(1, skipped ? letter - 'a' + 'A' : letter),
                                  .orderType = skipped ? OrderLevelType::SoftSkip : OrderLevelType::InBuild});
        }
        return Json::AsJson(chain);
    }

    // The configuration has to be on disk before the application starts and the wrapper
    // initializes. The data layer comes before the service, which is given a reference to it. Both
    // are made anew, so progress reaches the next launch through the preferences alone.
    void Launch(const std::string& chain) {
        Prefs().Flush();
        WriteDataFile("remote-config.json", JsonValue(JsonValue::Object{{"levelChain", chain}}).Text());
        StartApplication();
        ZandorWrapper::Initialize();
        progress = std::make_unique<UserLevelDataLayer>(UserLevelDataProvider{});
        service = std::make_unique<GameLevelService>(settings, userData, *progress);
        StartLevel();
    }

    // Initialize picks the level from the progress so far, and only then can that level be
    // recorded as the current one.
    void StartLevel() {
        service->Initialize();
        progress->SetCurrentLevel(service->CurrentLevelGuid());
    }

    /// Answers the levels that were finished.
    std::string Finish(int count) {
        // The name is taken before the level is completed, because StartLevel moves the service
        // on. After Finish(n) the save is already on the level that follows the last one played.
        std::string played;
        for (int i = 0; i < count; ++i) {
            played += service->CurrentLevelFilename();
            progress->AddCompletedLevel(service->CurrentLevelGuid());
            service->SetNextLevel();
            StartLevel();
        }
        return played;
    }

    LevelsSettings settings;
    UserDataProvider userData;
    std::unique_ptr<UserLevelDataLayer> progress;
    std::unique_ptr<GameLevelService> service;
};

TEST_F(LevelChainTest, CyclesWithoutTheFirstLevelAndPassesOverUnknownAndMaplessOnes) {
    Launch(Chain("AXBMC"));
    // X is not in the settings and M has no asset, which leaves A, B and C. After C the chain
    // starts over at B, and the record is cut back to A as completed, as if the player had just
    // come from the first level.
    EXPECT_EQ(Finish(3), "ABC");
    EXPECT_EQ(Prefs().GetString("levelsData"), R"({"completeLevels":["A"],"currentLevelGuid":"B"})");
    EXPECT_EQ(Prefs().GetInt("LevelCycledCount"), 1);
    EXPECT_EQ(Prefs().GetInt("CurrentLevelNotCycledIndex"), 3);

    Launch(Chain("ABC"));
    EXPECT_EQ(service->CycledIndex(), 1);
    EXPECT_EQ(Finish(4), "BCBC");
}

TEST_F(LevelChainTest, ASoftSkipLevelIsPlayedOnlyByASaveThatIsOnIt) {
    Launch(Chain("ABC"));
    Finish(1);
    Launch(Chain("AbC"));
    // The save stands on B, so B is still played once. After C the new round leaves out A as the
    // first level and B as soft-skipped, so C follows itself. A fresh save goes from A straight to
    // C.
    EXPECT_EQ(Finish(3), "BCC");

    Prefs().DeleteAll();
    Launch(Chain("AbC"));
    EXPECT_EQ(Finish(2), "AC");
}

TEST_F(LevelChainTest, ProgressThatCoversAShortenedChainWrapsAtStart) {
    Launch(Chain("ABC"));
    Finish(2);
    Launch(Chain("AB"));
    // A and B are both completed, which covers the whole shorter chain, so it wraps past A to B. A
    // chain of one level has nothing left once the first is excluded, so A repeats.
    EXPECT_EQ(service->CurrentLevelGuid(), "B");
    Launch(Chain("A"));
    EXPECT_EQ(Finish(2), "AA");
}

// One way for the record to be damaged, together with the older keys it can be rebuilt from and
// the result expected. An index or play state without a value means that its key is not saved at
// all.
struct DamagedProgressCase {
    std::string_view name;
    std::string_view chain;
    std::optional<int> index;
    std::optional<std::string_view> playState;
    std::string_view current;
    std::string_view completed;
    /// What the warning says that the record was rebuilt from.
    std::string_view source;
    /// What stands in the place of the record; none for a number.
    std::optional<std::string_view> damaged = R"({"completeLevels":["A")";
};

constexpr std::string_view kFromBoth = R"(from "CurrentLevelIndex" 1 and the level of "PlayerState":)";
constexpr std::string_view kFromIndex = R"(from "CurrentLevelIndex" 1:)";
constexpr std::string_view kFromPlayState = R"(from the level of "PlayerState":)";

/// The record as the game writes it, with one letter for each completed level.
std::string Progress(std::string_view completed, std::string_view current) {
    // Progress("AB", "C") gives {"completeLevels":["A","B"],"currentLevelGuid":"C"}. The doubled
    // braces in the format are literal ones, and the text must match the saved record to the
    // character.
    std::string levels;
    for (const char level : completed) levels += fmt::format(R"({}"{}")", levels.empty() ? "" : ",", level);
    return fmt::format(R"({{"completeLevels":[{}],"currentLevelGuid":"{}"}})", levels, current);
}

TEST_F(LevelChainTest, DamagedProgressIsRebuiltFromTheIndexAndThePlayStateAndOtherKeysAreKept) {
    // A usable index decides, even where the play state names another level: index 2 with B gives
    // C. The play state decides when the index is absent or past the chain, so 7 with C's
    // predecessor B gives B. An index of 7 alone counts as a finished chain and wraps to B, while
    // -1 falls back to A.
    const std::initializer_list<DamagedProgressCase> cases = {
        {"on the second level", "ABC", 1, R"({"levelGuid":"B","moneyAmount":7})", "B", "A", kFromBoth},
        {"on a soft-skipped level", "AbC", 1, R"({"levelGuid":"B"})", "B", "A", kFromBoth},
        {"without a play state", "ABC", 1, {}, "B", "A", kFromIndex},
        {"with a damaged play state", "ABC", 1, R"({"levelGuid":"C)", "B", "A", kFromIndex},
        {"with a play state of another chain", "ABC", 1, R"({"levelGuid":"X"})", "B", "A", kFromIndex},
        {"just after the end of a level", "ABC", 2, R"({"levelGuid":"B"})", "C", "AB", R"("CurrentLevelIndex" 2:)"},
        {"just after the last level", "ABC", 1, R"({"levelGuid":"C"})", "B", "A", kFromIndex},
        {"without an index", "ABC", {}, R"({"levelGuid":"C"})", "C", "AB", kFromPlayState},
        {"with an index past the chain", "ABC", 7, R"({"levelGuid":"B"})", "B", "A", kFromPlayState},
        {"with an index past the chain alone", "ABC", 7, {}, "B", "A", R"(from "CurrentLevelIndex" 7:)"},
        {"with a negative index", "ABC", -1, {}, "A", "", R"(from "CurrentLevelIndex" -1:)"},
        {"with nothing else saved", "AB", {}, {}, "A", "", "from the start of the chain:"},
        {"emptied", "ABC", 1, R"({"levelGuid":"B"})", "B", "A", "it is empty", ""},
        {"a number", "ABC", 1, R"({"levelGuid":"B"})", "B", "A", "it is not a text", std::nullopt},
    };
    for (const DamagedProgressCase& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // Each case starts from empty preferences, otherwise the record repaired by the case
        // before would be read instead.
        Prefs().DeleteAll();
        if (damaged.damaged) {
            Prefs().SetString("levelsData", *damaged.damaged);
        } else {
            Prefs().SetInt("levelsData", 7);
        }
        if (damaged.index) Prefs().SetInt("CurrentLevelIndex", *damaged.index);
        if (damaged.playState) Prefs().SetString("PlayerState", *damaged.playState);
        // A key that has nothing to do with levels, to show that the repair leaves the other
        // preferences alone.
        Prefs().SetInt("GPM", 12);

        Launch(Chain(damaged.chain));
        // The preferences say as well that they found a number.
        if (!damaged.damaged) ExpectError("levelsData");
        EXPECT_EQ(TimesLogged(LogLevel::Warning, "\"levelsData\""), 1);
        EXPECT_EQ(TimesLogged(LogLevel::Warning, damaged.source), 1);
        EXPECT_EQ(service->CurrentLevelGuid(), damaged.current);
        EXPECT_EQ(Prefs().GetString("levelsData"), Progress(damaged.completed, damaged.current));
        EXPECT_EQ(Prefs().GetInt("GPM"), 12);

        // What was written is whole, and leads to the same level.
        Launch(Chain(damaged.chain));
        EXPECT_EQ(TimesLogged(LogLevel::Warning, "levelsData"), 0);
        EXPECT_EQ(service->CurrentLevelGuid(), damaged.current);
    }
}

TEST_F(LevelChainTest, AnUnusableChainGivesWayToTheBuiltInOne) {
    // The first text is not valid JSON, the second names only levels that the settings lack, and
    // the third has only a soft-skipped level, which a save that is not on it cannot enter.
    for (const std::string& chain : {std::string("{"), Chain("XY"), Chain("a")}) {
        Launch(chain);
        ExpectError("levelChain");
        EXPECT_EQ(service->CurrentLevelGuid(), kFirstBuiltInLevel) << chain;
    }
}

TEST_F(LevelChainTest, ListenersHearOfARestartWhileTheOldSceneStands) {
    Launch(Chain("A"));
    Scenes().Register(kLevelReloadScene, [](GameObject&) {});
    // The scene that stands before the restart has an empty name, so the start value must differ
    // from it. Otherwise an event that is never raised would pass.
    std::string sceneAtEvent = "not raised";
    service->BeforeLevelRestarted.Subscribe(this, [&] { sceneAtEvent = Scenes().ActiveName(); });
    service->RestartWithSplashScreen();
    RunFrames();
    EXPECT_EQ(sceneAtEvent, "");
    EXPECT_EQ(Scenes().ActiveName(), "LevelReload");
}

}  // namespace
}  // namespace tanwick::game
