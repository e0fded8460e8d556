/*
 * Follows stored preferences through restarts, kills, damaged files and a failed write. Values
 * live in memory until a flush writes prefs.json, and the state of the flush before stays in
 * prefs.json.bak. StartApplication begins a new run from what is on disk, which is how the tests
 * imitate a kill. A damaged file is kept under a numbered name, whereas a single damaged value
 * costs only its own key.
 */
#include "engine/host/preferences.h"

#include <csignal>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/engine_test.h"

namespace tanwick {
namespace {

using testing::HasSubstr;

using PreferencesTest = EngineTest;

// Leaves a trace of each hook in the preferences, so the keys found later tell which hooks ran
// before the last flush.
class Diarist : public Component {
public:
    void OnApplicationFocus(bool hasFocus) override { Prefs().SetInt("Focus", hasFocus ? 1 : 2); }
    void OnApplicationQuit() override { Prefs().SetInt("Quit", 1); }
    void OnDestroy() override { Prefs().SetInt("Destroyed", 1); }
};

TEST_F(PreferencesTest, WhatWasFlushedSurvivesAKillAndNothingElse) {
    Prefs().SetInt("Coins", -5);
    Prefs().SetString("State", "{\"name\":\"é\"}\n");
    Prefs().SetInt("Gone", 1);
    Prefs().Delete("Gone");
    ASSERT_TRUE(Prefs().Flush());
    Prefs().SetInt("Coins", 99);

    StartApplication();
    // The 99 was never flushed, so the new run sees the value from the file.
    EXPECT_EQ(Prefs().GetInt("Coins"), -5);
    EXPECT_EQ(Prefs().GetString("State"), "{\"name\":\"é\"}\n");
    EXPECT_FALSE(Prefs().Has("Gone"));
}

TEST_F(PreferencesTest, AKeyOfTheWrongKindIsDeletedAlone) {
    Prefs().SetInt("Coins", -5);
    Prefs().SetString("State", "{}");
    // Reading a key as the wrong kind gives the fallback, reports the damage and deletes the key,
    // all within the running application.
    EXPECT_EQ(Prefs().GetInt("State", 3), 3);
    EXPECT_EQ(Prefs().GetString("Coins", "none"), "none");
    ExpectError("\"State\" is damaged");
    ExpectError("\"Coins\" is damaged");
    EXPECT_FALSE(Prefs().Has("State") || Prefs().Has("Coins"));

    // 4294967298 is 2^32 + 2 and would pass as 2 if it were cut to 32 bits.
    for (const std::string_view damage : {"2.5", "4294967298", "null", "true", "[1]"}) {
        SCOPED_TRACE(damage);
        WriteDataFile("prefs.json", fmt::format(R"({{"Level": {}, "Coins": 7}})", damage));
        StartApplication();
        ExpectError("\"Level\" is damaged");
        EXPECT_FALSE(Prefs().Has("Level"));
        EXPECT_EQ(Prefs().GetInt("Coins"), 7);
        EXPECT_FALSE(std::filesystem::exists(options.dataDir / "prefs.json.damaged-1"));
    }
}

TEST_F(PreferencesTest, AreFlushedAfterTheFocusLostAndQuitHandlers) {
    Root().AddComponent<Diarist>();
    player.StayAway(5);
    StartApplication();
    // The flush comes after the handler for the lost focus, so 2 is on disk. The 1 stored on
    // return was only in memory when the run ended.
    EXPECT_EQ(Prefs().GetInt("Focus"), 2);
    EXPECT_FALSE(Prefs().Has("Destroyed"));

    Root().AddComponent<Diarist>();
    host.Post(QuitEvent{});
    RunFrames();
    EXPECT_THAT(ReadDataFile("prefs.json"), HasSubstr("Quit"));
    StartApplication();
    // After an orderly quit even what OnDestroy stores is kept, unlike after the kill above.
    EXPECT_TRUE(Prefs().Has("Destroyed"));
}

TEST_F(PreferencesTest, TakeInWhatIsStoredJustBeforeAFlush) {
    Prefs().BeforeFlush.Subscribe(this, [] {
        Prefs().SetString("PlayState", "fresh");
        // A flush from inside the handler must not raise BeforeFlush again without end.
        Prefs().Flush();
    });
    Prefs().Flush();
    EXPECT_THAT(ReadDataFile("prefs.json"), HasSubstr("fresh"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
    // After two flushes the file holds level 2 and the backup level 1, so reading 1 below proves
    // that the backup was used.
    for (const int level : {1, 2}) {
        Prefs().SetInt("Level", level);
        Prefs().Flush();
    }

    int number = 0;
    // The last text gets an explicit length, since it would otherwise end at its first zero byte.
    for (const std::string& damage :
         {std::string(R"({"Level": 2, "Sta)"), std::string(), std::string("[1]"), std::string("{\0\0\0}", 5)}) {
        SCOPED_TRACE(damage);
        WriteDataFile("prefs.json", damage);
        StartApplication();
        ExpectError("damaged");
        EXPECT_EQ(Prefs().GetInt("Level"), 1);
        EXPECT_EQ(ReadDataFile(fmt::format("prefs.json.damaged-{}", ++number)), damage);

        // Killed again before anything was saved.
        StartApplication();
        EXPECT_EQ(Prefs().GetInt("Level"), 1);
    }
}

TEST_F(PreferencesTest, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
    WriteDataFile("prefs.json", "first");
    WriteDataFile("prefs.json.bak", "second");
    StartApplication();
    ExpectError("damaged");
    // Two flushes, because the second also writes a new backup; neither may overwrite the files
    // set aside.
    for (const int level : {1, 2}) {
        Prefs().SetInt("Level", level);
        EXPECT_TRUE(Prefs().Flush());
    }
    EXPECT_EQ(ReadDataFile("prefs.json.damaged-1"), "first");
    EXPECT_EQ(ReadDataFile("prefs.json.bak.damaged-1"), "second");
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndLosesNothing) {
    Prefs().SetInt("Level", 1);
    Prefs().Flush();
    const std::string before = ReadDataFile("prefs.json");
    Prefs().SetString("State", std::string(2'000'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to half the size of State. The hard limit stays, so that the
    // process may raise the soft one again.
    const rlimit tight{1'000'000, usual.rlim_max};
    // The default action of this signal ends the process; ignored, it lets the oversized write
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_FALSE(Prefs().Flush());
    setrlimit(RLIMIT_FSIZE, &usual);

    ExpectError("Cannot save");
    EXPECT_EQ(ReadDataFile("prefs.json"), before);
    EXPECT_FALSE(std::filesystem::exists(options.dataDir / "prefs.json.tmp"));

    EXPECT_TRUE(Prefs().Flush());
    EXPECT_THAT(ReadDataFile("prefs.json"), HasSubstr("State"));
    // The failed attempt changed nothing, so the backup is the last file that was written whole.
    EXPECT_EQ(ReadDataFile("prefs.json.bak"), before);
}

}  // namespace
}  // namespace tanwick
