/*
 * Reaches the debug console the way a player would, with repeated taps on a hidden button and then
 * a password, and checks what its rows do to the game's services. Use finds a row by scrolling,
 * and UseToLeave is for rows that replace the scene. The settings that hold the encrypted password
 * have to be in the data folder before they are read, so the fixture's constructor writes them.
 * The tests at the end run the console's controls without the game, and the decryption without
 * either.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/async/waits.h"
#include "engine/core/cipher.h"
#include "game/debug/console/authentication.h"
#include "game/debug/console/debug_console.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/guides/guide_manager.h"
#include "game/map/camera/drag_camera.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/sdk/zandor_wrapper.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

using morvik::DebugConsole;

// "Open sesame", encrypted with the commands `openssl kdf` and `openssl enc`.
constexpr std::string_view kSettings = R"({"ads": {"available": false}, "console": {
    "password": "EADFEHMKUvQWWFATWUhPNxdSMk/G1tl/gSt5m/gFCMhL6Wie", "secret": "0123456789ABC", "salt": "FEDCBA9876543"}})";

class CheatMenuTest : public GameTest {
protected:
    // Done in the constructor, so a test body can still overwrite the file before anything is
    // launched.
    CheatMenuTest() { WriteDataFile("settings.json", kSettings); }

    // The game keeps the count between calls, so Knock(10) followed by Knock(1) makes eleven.
    void Knock(int times) {
        for (int i = 0; i < times; ++i) Tap("HiddenButton");
    }

    void Enter(const std::string& password) {
        RunFor(0.3s);
        Tap("Password");
        // Clears what an earlier attempt left in the field. Twenty presses cover the 11 characters
        // of "open sesame"; a longer test password would need more.
        for (int i = 0; i < 20; ++i) player.PressKey(Key::Backspace);
        player.Type(password);
        player.PressKey(Key::Enter);
        RunFor(0.3s);
    }

    void OpenMenu() {
        Knock(11);
        Enter("Open sesame");
    }

    /// Scrolls down to the control first.
    void Use(const std::string& control) {
        // A failed tap means that the control is not within reach yet, so the list moves down one
        // notch and settles. It never scrolls back up: a row that has left at the top stays out of
        // reach. The sixtieth failure trips the assertion, so a misspelt name ends with a message
        // and not in silence.
        for (int turns = 0; turns < 60 && !player.Tap(control); ++turns) {
            player.Wheel(host.screen.size / 2.f, -1);
            RunFor(0.3s);
            ASSERT_LT(turns, 59) << control << " is out of reach";
        }
    }

    void UseToLeave(const std::string& control) {
        // Taken before the tap, as Root() would afterwards give the new scene. The reference turns
        // false once the old scene is destroyed, which proves that the scene was really replaced.
        const Ref<GameObject> scene = Root();
        Use(control);
        RunFor(3s);
        EXPECT_FALSE(scene) << control;
    }
};

TEST_F(CheatMenuTest, TheEleventhTapAsksForThePassword) {
    Launch({.map = {"forest* .* city*"}});
    Knock(10);
    EXPECT_FALSE(Sees("PASSWORD"));
    Knock(1);
    // Differs from the right password in the case of one letter, so the comparison has to be
    // exact. The field must not show the typed text either.
    Enter("open sesame");
    EXPECT_TRUE(Sees("* Wrong password"));
    EXPECT_FALSE(Sees("open sesame"));
    ShotOnRequest("console_password");
    Enter("Open sesame");
    EXPECT_TRUE(Sees("Add Stars"));
    ShotOnRequest("console");
    Tap("ShowLog");
    RunFor(0.3s);
    EXPECT_TRUE(Sees("Start core"));
    ShotOnRequest("console_log");
    // "sesame" is part of both the wrong and the right attempt, so neither may have reached the
    // log, nor may the secret from the settings.
    EXPECT_FALSE(Logged("sesame") || Logged("0123456789ABC"));
}

TEST_F(CheatMenuTest, WithoutSettingsNoPasswordIsRight) {
    // Replaces the constructor's settings. With no password stored, even an empty entry has to be
    // refused and must not match the absence.
    WriteDataFile("settings.json", "{}");
    EXPECT_FALSE(morvik::Authentication::Try(""));
    EXPECT_FALSE(morvik::Authentication::Try("Open sesame"));
}

TEST_F(CheatMenuTest, EveryRowActs) {
    Launch({.map = {"forest* .* city* .:2 sawmill:2"}, .coins = 30'000});
    OpenMenu();
    const auto& wallet = Service<GlobalResourceStorage>();

    Use("Boost speed/Row/Slider");
    EXPECT_NEAR(BuildingAt({0, 0}).Connectable().TransferInterval(), 0.02f, 0.001f);
    Use("Add Money/Previous");
    EXPECT_EQ(Coins(), 0);
    Use("Add Money/Next");
    EXPECT_TRUE(Sees("50000"));
    for (const char* arrow : {"Next", "Next", "Previous"}) Use(std::string("Add Crystals/") + arrow);
    Use("Add Stars");
    // Crystals and stars are checked as one sum after three presses on the crystal arrows and one
    // on the stars.
    EXPECT_EQ(wallet.Keys().Count() + wallet.Star().Count(), 100'500);
    Use("Open All");
    // Hex {4, 0} lies in the second sector, closed at launch, and both the hex and its building
    // have to open.
    EXPECT_TRUE(IsOpen({4, 0}) && BuildingAt({4, 0}).Open());
    RunFor(1s);
    EXPECT_TRUE(Sees("Cheats/SafeArea/Label"));
    Use("Show FPS");
    EXPECT_FALSE(Sees("Cheats/SafeArea/Label"));
    Use("Complete first goal");
    EXPECT_EQ(Service<GoalService>().CompletedGoalsCount(), 1);
    // Pressed again once everything is completed, the first-goal row finds nothing more to do and
    // the count stays at 1.
    Use("Complete all goals");
    Use("Complete first goal");
    EXPECT_EQ(Service<GoalService>().CompletedGoalsCount(), 1);

    Use("Min camera size/Row/Slider");
    Use("Max camera size/Row/Slider");
    EXPECT_NEAR(Service<DragCamera>().NearFarOrthographicSize().min, 3, 0.1f);
    EXPECT_NEAR(Service<DragCamera>().NearFarOrthographicSize().max, 33, 0.5f);
    Use("Show sector number");
    EXPECT_TRUE(Scenes().Find("sector 2"));
    Use("Is ads on/Switch");
    EXPECT_FALSE(ZandorWrapper::AdsManager().IsRewardedEnable());

    InventoryItem& item = Service<InventoryFeature>().Items().front();
    // The row is named after the item's title. The first press grants the item and the second
    // takes it away again.
    Use(item.Settings().title + "/Switch");
    EXPECT_TRUE(item.Exists());
    Use(item.Settings().title + "/Switch");
    EXPECT_FALSE(item.Exists());
}

TEST_F(CheatMenuTest, TheMenuReturnsInEveryLaterScene) {
    UseLevels({{.map = {"forest* .* city* ."}}, {.map = {"forest* city* ."}}});
    CompleteGuides();
    Launch();
    TapHex({3, 0});
    OpenMenu();
    Use("Add Cards");
    EXPECT_TRUE(Service<InventoryFeature>().Items().back().Exists());
    // The hex tapped before the menu opened must be closed again, so a restart does not carry the
    // map's progress over.
    UseToLeave("Restart");
    EXPECT_FALSE(IsOpen({3, 0}));

    // The row's label carries the name of the current level and so changes with the scene. The
    // second level is also the last, and going on from it leads to the same one again. No knock or
    // password is needed in the new scenes.
    for (const char* level : {"Fixture 1", "Fixture 2", "Fixture 2"}) {
        UseToLeave(std::string("Next level \n №") + level);
    }
    EXPECT_TRUE(Sees("Add Stars"));
}

TEST_F(CheatMenuTest, NextLevelLeavesAGuideThatHasLockedTheScreen) {
    // Makes the guides run. The three seconds after the launch let one begin, and the console must
    // still take taps while it holds the screen.
    isNewPlayer = true;
    Launch();
    RunFor(3s);
    OpenMenu();
    for (int i = 0; i < 3; ++i) {
        UseToLeave("Next level \n №" + Service<GameLevelService>().CurrentLevelFilename());
        EXPECT_FALSE(Service<GuideManager>().RunningGuide());
    }
}

// Slow enough for the test to catch the selector while it is still loading.
Task<std::string> Slowly() {
    co_await Delay(1s);
    co_return "done";
}

using DebugConsoleTest = EngineTest;

TEST_F(DebugConsoleTest, ElementsReportChangesAndRefreshWhenThePanelOpens) {
    std::string heard;
    float volume = 2000;
    DebugConsole::TryInitialize();
    DebugConsole::AddToggle("Flag", true, [&](bool on) { heard += on ? "on " : "off "; });
    DebugConsole::AddSlider("Volume", 0.f, 5000.f, 1.f, [&](float) { heard += "slid "; }, [&] { return volume; });
    DebugConsole::AddInput("Name", [&](const std::string& text) { heard += text + ' '; });
    DebugConsole::AddAsyncSelector("Slow", "idle", Slowly, Slowly);
    EXPECT_EQ(heard, "");

    DebugConsole::TryShow();
    RunFor(0.3s);
    EXPECT_TRUE(Sees("2,000"));
    Tap("Flag/Switch");
    Tap("Slow/Next");
    EXPECT_TRUE(Sees("Load"));
    // While a result is pending the selector refuses a second press, so two loads cannot overlap.
    EXPECT_FALSE(player.Tap("Slow/Previous"));
    RunFor(1s);
    EXPECT_TRUE(Sees("done"));
    DebugConsole::ResetToDefault();
    // Adding the controls reports nothing. Opening the panel reads the slider's value ("slid"),
    // the tap turns the flag off ("off"), and the reset restores both in the order they were added
    // ("on slid").
    EXPECT_EQ(heard, "slid off on slid ");
}

TEST(CryptoTest, ReadsWhatItWritesAndTrustsNoStoredLength) {
    // The letter outside ASCII takes more than one byte, so a mix-up of characters and bytes would
    // show in the round trip.
    const auto settings = morvik::ConsoleSettings::For("pässword");
    EXPECT_EQ(morvik::Crypto::DecryptStringAES(settings.password, settings.secret, settings.salt), "pässword");

    using namespace std::string_view_literals;
    // NOLINTBEGIN(bugprone-string-literal-with-embedded-nul): the zeros are the point
    const std::pair<std::string_view, const char*> cases[] = {
        {"\x10\0"sv, "Stream did not contain properly formatted byte array"},
        {"\x10\0\0\0short"sv, "Did not read byte array properly"},
        {"\xFF\xFF\xFF\xFFminus"sv, "Did not read byte array properly"},
        {"\x01\0\0\0x0123456789abcdef"sv, "initialisation vector"},
    };
    // NOLINTEND(bugprone-string-literal-with-embedded-nul)
    for (const auto& [bytes, message] : cases) {
        // In turn: too few bytes to hold a length at all, a length greater than the five bytes
        // that follow, a huge length, and one that can be read but is too short for an
        // initialisation vector. Each has to end in its own error before anything is decrypted.
        EXPECT_THAT([&] { morvik::Crypto::DecryptStringAES(Cipher::ToBase64(bytes), "secret", "salt"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace tanwick::game
