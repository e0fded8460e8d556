/*
 * Talks to the driver program through its standard input and output, one command line against one
 * line of JSON. DriveTest builds the command around the test's own data folder, and Ask sends a
 * line and parses the reply. The tests cover accepted and refused commands, the size of a shot, a
 * quit by signal and bad start options, and each checks the exit status through Finish.
 */
#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/process.h"

namespace tanwick {
namespace {

using testing::HasSubstr;

class DriveTest : public EngineTest {
protected:
    std::vector<std::string> Command(const std::vector<std::string>& more = {}) const {
        std::vector<std::string> command{"tanwick-drive", "--data-dir", options.dataDir};
        command.insert(command.end(), more.begin(), more.end());
        return command;
    }

    // Parsing throws on an empty text, so a driver that has ended without a reply fails the test
    // here.
    static nlohmann::json Ask(Process& driver, std::string_view line) {
        driver.WriteLine(line);
        return nlohmann::json::parse(driver.ReadLine());
    }
};

TEST_F(DriveTest, AnswersEveryCommandWithOneLine) {
    WriteDataFile("prefs.json", R"({"Kept": 7})");
    Process driver(Command({"--seed", "5", "--utc", "1800000000"}));

    // The drag carries a leading space and a trailing carriage return, both of which must be
    // tolerated.
    for (const char* line : {"wait 0.5", "tap 10 20", " drag 10 20 300 400\r", "wheel 270 480 -2", "type two words",
                             "key enter", "key escape", "away 3600"}) {
        EXPECT_EQ(Ask(driver, line).dump(), R"({"ok":true})") << line;
    }
    const nlohmann::json state = Ask(driver, "state");
    for (const char* key :
         {"scene", "level", "sector", "coins", "crystals", "stars", "gpm", "guide", "hand", "overlay"}) {
        EXPECT_TRUE(state.contains(key)) << key;
    }
    EXPECT_EQ(state["errors"], 0) << driver.Errors();
    EXPECT_TRUE(Ask(driver, "ui")["items"].is_array());
    EXPECT_TRUE(Ask(driver, "map")["tiles"].is_array());
    EXPECT_EQ(Ask(driver, "prefs")["prefs"]["Kept"], 7);

    EXPECT_EQ(Ask(driver, "quit")["ok"], true);
    // An empty read shows that the output has ended and that the reply to quit was the last line.
    EXPECT_EQ(driver.ReadLine(), "");
    EXPECT_EQ(driver.Finish(), 0);
}

TEST_F(DriveTest, RefusesBadCommandsAndGoesOn) {
    Process driver(Command());
    // Among these are blank and non-UTF-8 lines, missing and surplus arguments, and numbers that
    // are not finite: 1e999 is too large for a double.
    for (const char* line :
         {"",           "  ",        "jump",     "\xff\xfe",  "wait",      "wait -1",   "wait nan",   "wait inf",
          "wait 1e999", "wait 1s",   "wait 1 2", "tap 1",     "tap 541 0", "tap 0 -1",  "drag 1 2 3", "wheel 1 2 1e30",
          "type",       "key space", "away -5",  "state now", "shot",      "quit later"}) {
        const nlohmann::json answer = Ask(driver, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    // No quit was sent. Finish closes the input, and the driver must take that as a normal end.
    EXPECT_EQ(driver.Finish(), 0);
}

TEST_F(DriveTest, DrawsAShotAtTheSizeAskedFor) {
    std::vector<std::string> command = Command({"--size", "200x250"});
    // The GL driver keeps a little memory to the end.
    command.insert(command.begin(), "ASAN_OPTIONS=detect_leaks=0");
    Process driver(command);

    EXPECT_EQ(Ask(driver, "shot /no/such/folder/frame.png")["ok"], false);
    // The file name holds a space, so the path must be read to the end of the line.
    ASSERT_EQ(Ask(driver, "shot " + (options.dataDir / "a frame.png").string()).dump(), R"({"ok":true})");
    // In a PNG, 8 bytes of signature and 4 of chunk length come before IHDR, hence offset 12.
    // Width and height follow as big-endian 32-bit numbers: 0xc8 is 200 and 0xfa is 250. The
    // explicit length keeps the zero bytes in the expected string.
    EXPECT_EQ(ReadDataFile("a frame.png").substr(12, 12), std::string("IHDR\0\0\0\xc8\0\0\0\xfa", 12));
    EXPECT_EQ(driver.Finish(), 0);
}

TEST_F(DriveTest, QuitsInGoodOrderOnASignal) {
    Process driver(Command());
    // The reply proves that the driver is up and answering before the signal is sent.
    Ask(driver, "state");
    driver.Signal(SIGTERM);
    EXPECT_EQ(driver.Finish(), 0);
}

TEST_F(DriveTest, NamesABadOptionInOneLine) {
    const std::vector<std::string> cases[] = {
        {"--size", "540"}, {"--size", "0x0"}, {"--size", "540x960px"}, {"--assets", "/no/such/folder"},
        {"--utc", "noon"}, {"--unheard-of"},
    };
    for (const auto& option : cases) {
        Process driver(Command(option));
        EXPECT_EQ(driver.Finish(), 1) << option.back();
        // The message must name the option itself, which comes first, whether or not a value
        // follows it.
        EXPECT_THAT(driver.Errors(), HasSubstr(option.front()));
        EXPECT_EQ(std::ranges::count(driver.Errors(), '\n'), 1) << driver.Errors();
    }
}

}  // namespace
}  // namespace tanwick
