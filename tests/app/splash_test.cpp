/*
 * Follows the start of the game from the logo through the loading bar to the gameplay scene, and
 * checks what is visible at chosen moments. Time moves only as the tests run it, so each check
 * depends on the waits before it.
 */
#include "app/game.h"
#include "engine/host/device.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/levels/scene_names.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/engine_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

class SplashTest : public EngineTest {
protected:
    // Looks the bar up anew at each call, and needs a loaded scene that holds it.
    static float LoadedWidth() { return RectOf(*Scenes().Find("Loading")).Size().x; }

    bool ReachesGameplay() {
        return RunUntil([] { return Scenes().ActiveName() == kGameplayScene; }, 2s);
    }
};

TEST_F(SplashTest, TheLogoAndThenTheBarLeadIntoTheGameAndSoDoesTheReloadScene) {
    StartGame();
    RunFor(1s);
    ShotOnRequest("logo");
    EXPECT_TRUE(Sees("BRENNICK"));
    EXPECT_FALSE(Sees("TANWICK"));

    RunFor(1.3s);
    ShotOnRequest("loading");
    EXPECT_FALSE(Sees("BRENNICK"));
    EXPECT_TRUE(Sees("TANWICK"));
    ASSERT_TRUE(ReachesGameplay());
    EXPECT_TRUE(ZandorWrapper::AdsManager().IsBannerEnable());

    Scenes().Load(kLevelReloadScene);
    RunFrames(2);
    EXPECT_TRUE(Sees("TANWICK"));
    EXPECT_TRUE(ReachesGameplay());
}

TEST_F(SplashTest, TheBarCreepsOnForAsLongAsTheSdkIsNotReady) {
    StartGame();
    RunFor(1s);
    // Startup has run by now, so the flag is cleared here and the first scene loaded again, to
    // begin with an SDK that is not ready.
    ZandorWrapper::SetIsInitialized(false);
    Scenes().Load(kFirstEnterScene);

    RunFor(3s);
    const float before = LoadedWidth();
    RunFor(2s);
    // A growth of 100 in two seconds is a creep of 50 a second.
    EXPECT_NEAR(LoadedWidth() - before, 100, 1);
    RunFor(30s);
    // However long the wait, the bar stops at 800 - 92 = 708 and the scene does not change.
    EXPECT_EQ(LoadedWidth(), 800 - 92);

    ZandorWrapper::SetIsInitialized(true);
    EXPECT_TRUE(ReachesGameplay());
}

TEST_F(SplashTest, HapticsAndTheBannerAreSwitchedOffBeforeTheGameStarts) {
    // Both settings are in place before StartGame, because the test is about what startup makes of
    // them.
    WriteDataFile("remote-config.json", R"({"isBannerEnabled": 2})");
    PlayerPrefsService::SetIsHaptic(false);
    StartGame();
    RunFrames(2);
    EXPECT_FALSE(Haptics::Enabled());
    RunFor(1s);
    EXPECT_FALSE(ZandorWrapper::AdsManager().IsBannerEnable());
}

}  // namespace
}  // namespace tanwick::game
