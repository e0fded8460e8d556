#include "game/foundation/levels/level_chain.h"

#include <memory>
#include <string>
#include <string_view>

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
    LevelChainTest() {
        for (const char* name : {"A", "B", "C"}) settings.levels.push_back({.asset = name, .guid = name});
        settings.levels.push_back({.guid = "M"});
        settings.levels.push_back({.asset = "Level 1", .guid = kFirstBuiltInLevel});
    }

    /// One letter for each level, in lower case for one that is soft-skipped.
    static std::string Chain(std::string_view letters) {
        LevelChain chain;
        for (const char letter : letters) {
            const bool skipped = letter >= 'a';
            chain.data.push_back({.levelGuid = std::string(1, skipped ? letter - 'a' + 'A' : letter),
                                  .orderType = skipped ? OrderLevelType::SoftSkip : OrderLevelType::InBuild});
        }
        return Json::AsJson(chain);
    }

    void Launch(const std::string& chain) {
        Prefs().Flush();
        WriteDataFile("remote-config.json", JsonValue(JsonValue::Object{{"levelChain", chain}}).Text());
        StartApplication();
        ZandorWrapper::Initialize();
        progress = std::make_unique<UserLevelDataLayer>(UserLevelDataProvider{});
        service = std::make_unique<GameLevelService>(settings, userData, *progress);
        StartLevel();
    }

    void StartLevel() {
        service->Initialize();
        progress->SetCurrentLevel(service->CurrentLevelGuid());
    }

    /// Answers the levels that were finished.
    std::string Finish(int count) {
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
    EXPECT_EQ(Finish(3), "BCC");

    Prefs().DeleteAll();
    Launch(Chain("AbC"));
    EXPECT_EQ(Finish(2), "AC");
}

TEST_F(LevelChainTest, ProgressThatCoversAShortenedChainWrapsAtStart) {
    Launch(Chain("ABC"));
    Finish(2);
    Launch(Chain("AB"));
    EXPECT_EQ(service->CurrentLevelGuid(), "B");
    Launch(Chain("A"));
    EXPECT_EQ(Finish(2), "AA");
}

TEST_F(LevelChainTest, DamagedProgressIsIgnoredAndOtherKeysAreKept) {
    Prefs().SetString("levelsData", R"({"completeLevels":["A")");
    Prefs().SetInt("GPM", 12);
    Launch(Chain("AB"));
    ExpectError("levelsData");
    EXPECT_EQ(service->CurrentLevelGuid(), "A");
    EXPECT_EQ(Prefs().GetInt("GPM"), 12);
}

TEST_F(LevelChainTest, AnUnusableChainGivesWayToTheBuiltInOne) {
    for (const std::string& chain : {std::string("{"), Chain("XY"), Chain("a")}) {
        Launch(chain);
        ExpectError("levelChain");
        EXPECT_EQ(service->CurrentLevelGuid(), kFirstBuiltInLevel) << chain;
    }
}

TEST_F(LevelChainTest, ListenersHearOfARestartWhileTheOldSceneStands) {
    Launch(Chain("A"));
    Scenes().Register(kLevelReloadScene, [](GameObject&) {});
    std::string sceneAtEvent = "not raised";
    service->BeforeLevelRestarted.Subscribe(this, [&] { sceneAtEvent = Scenes().ActiveName(); });
    service->RestartWithSplashScreen();
    RunFrames();
    EXPECT_EQ(sceneAtEvent, "");
    EXPECT_EQ(Scenes().ActiveName(), "LevelReload");
}

}  // namespace
}  // namespace tanwick::game
