/*
 * Plays the opening cut scene through while tapping the start hex, then checks that those taps
 * opened nothing, that the hex ends near mid-height and opens normally, and that a second launch
 * skips the scene.
 */
#include "app/game.h"
#include "app/intro/cut_scene_controller.h"
#include "engine/render/camera_rig.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using IntroTest = GameTest;

bool IntroPlays() {
    return Scenes().FindComponent<CutSceneController>() != nullptr;
}

TEST_F(IntroTest, PlaysOnceTakesNoTouchAndEndsOnTheStartHex) {
    const Hex start(8, 8);
    StartGame();
    ASSERT_TRUE(RunUntil(IntroPlays));
    const double began = Time::Now();
    // The flag is already set while the scene is still running, not at its end.
    EXPECT_TRUE(Service<UserDataProvider>().levelUserDataProvider.hasCutSceneBeenShowed.Value());

    while (IntroPlays() && Time::Now() < began + 5) player.Tap(Player::PointOf(start));
    EXPECT_FALSE(IsOpen(start));
    ASSERT_TRUE(RunUntil([] { return !IntroPlays(); }));
    // Counted from when the scene was found, 5 to 8 seconds pass.
    EXPECT_NEAR(Time::Now() - began, 6.5, 1.5);

    EXPECT_FALSE(Scenes().FindComponent<CameraBrain>());
    EXPECT_NEAR(Player::PointOf(start).y, host.screen.size.y / 2, 60);
    TapHex(start);
    EXPECT_TRUE(IsOpen(start));

    application->Quit();
    StartApplication();
    StartGame();
    EXPECT_FALSE(RunUntil(IntroPlays, 10s));
}

}  // namespace
}  // namespace tanwick::game
