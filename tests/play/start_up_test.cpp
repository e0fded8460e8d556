/*
 * Checks that a scene reload keeps the long-lived services while it ends the old scene, and that a
 * launch which fails leaves no saved data behind.
 */
#include "engine/host/preferences.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/levels/scene_names.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheReloadSceneLeadsBackToAFreshGameplayScene) {
    Launch();
    EXPECT_NE(Prefs().GetString("levelsData").find("969916c403b146c4a9c976aa34cf7201"), std::string::npos);
    auto& levels = Service<GameLevelService>();
    // A copy, so that it can still be asked once its scene is gone.
    const CancellationToken firstScene = Service<SceneCancellationToken>();

    levels.RestartWithSplashScreen();
    RunFrames();
    EXPECT_EQ(Scenes().ActiveName(), kLevelReloadScene);
    EXPECT_FALSE(firstScene.Alive());

    WaitForNextScene();
    // The same address as before: the level service is not rebuilt with the scene.
    EXPECT_EQ(&Service<GameLevelService>(), &levels);
    EXPECT_TRUE(CancellationToken(Service<SceneCancellationToken>()).Alive());
}

TEST_F(StartUpTest, AFailedStartIsReportedAndSavesNothing) {
    WriteAsset("settings/Levels.json", R"({"levels": []})");
    EXPECT_THROW(Launch(), std::runtime_error);
    EXPECT_TRUE(application->HasFailed());
    ExpectError("level");

    Prefs().SetInt("halfBuilt", 1);
    // Absence, quitting and killing are all tried, and none may write the changed preferences.
    player.StayAway(5);
    application->Quit();
    KillApplication();
    EXPECT_EQ(ReadDataFile("prefs.json"), "");
}

}  // namespace
}  // namespace tanwick::game
