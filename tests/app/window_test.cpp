/*
 * Runs the game as a separate process on a virtual X server, with xdotool as the player's hand,
 * and judges it by exit code, error output and saved files. The server comes first, because the
 * number of its display goes into the environment of the processes that use it. The test of the
 * guided steps rehearses them on tanwick-drive, which answers commands with JSON, and then repeats
 * the same taps and drag with the pointer in the real window.
 */
#include <csignal>
#include <filesystem>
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
using testing::HasSubstr;

using WindowTest = EngineTest;

TEST_F(WindowTest, OpensWithinTheScreenKeepsASecondGameOutAndQuitsOnASignal) {
    Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"});
    // With -displayfd Xvfb picks a free display and writes its number to the given descriptor,
    // here standard output, once it is ready. Reading the line therefore waits for the server too.
    const std::string display = "DISPLAY=:" + server.ReadLine();
    ASSERT_NE(display, "DISPLAY=:") << server.Errors();

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The GL driver keeps a little memory to the end.
        Process game({display, "ASAN_OPTIONS=detect_leaks=0", "tanwick", "--data-dir", options.dataDir});
        // Waits for the visible window, reads its geometry, then clicks and scrolls up at 512,
        // 384, the middle of the 1024x768 screen.
        Process hand({display, "timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tanwick$",
                      "getwindowgeometry", "mousemove", "512", "384", "sleep", "1", "click", "1", "click", "4"});
        std::string geometry;
        // getwindowgeometry prints three lines: the window, its position and its size.
        for (int line = 0; line < 3; ++line) geometry += hand.ReadLine();
        ASSERT_EQ(hand.Finish(), 0) << game.Errors();
        EXPECT_THAT(geometry, HasSubstr("397x706"));

        // Started while the first game still holds the same folder, so it has to give up with exit
        // code 1.
        Process second({display, "tanwick", "--data-dir", options.dataDir});
        EXPECT_EQ(second.Finish(), 1);
        EXPECT_THAT(second.Errors(), HasSubstr("already running on the data folder " + options.dataDir.string()));

        game.Signal(signal);
        // By default each of these signals would kill the process; code 0 shows that the game quit
        // by itself. The next round uses the same folder again.
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("error")));
    }
}

/// The hands up to the first drag, as the driver sees them on a new game in that folder.
std::vector<json> FirstHands(const std::filesystem::path& dataDir) {
    Process driver({"tanwick-drive", "--data-dir", dataDir});
    const auto ask = [&](const std::string& command) {
        driver.WriteLine(command);
        return json::parse(driver.ReadLine());
    };
    std::vector<json> hands;
    // Only a drag has toX, so the loop ends with the first one. Every hand before it is a tap, and
    // tapping it brings on the next step.
    while (hands.empty() || !hands.back().contains("toX")) {
        ask("wait 12");
        const json& hand = hands.emplace_back(ask("state")["hand"]);
        ask("tap " + hand.at("x").dump() + " " + hand.at("y").dump());
    }
    return hands;
}

TEST_F(WindowTest, TheMousePlaysTheFirstGuidedStepsAndASignalSavesThem) {
    const std::vector<json> hands = FirstHands(options.dataDir / "rehearsal");
    ASSERT_GT(hands.size(), 1u) << "A tap comes before the drag";
    std::ofstream(options.dataDir / "prefs.json") << R"({"HasCutSceneBeenShowed": 1})";

    Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1280x24"});
    const std::string display = "DISPLAY=:" + server.ReadLine();
    Process game({display, "ASAN_OPTIONS=detect_leaks=0", "tanwick", "--data-dir", options.dataDir});

    // The window does not tell when a step is ready. One made too early does nothing, so each is made a few times.
    Process mouse({display, "timeout", "120", "xdotool", "-"});
    mouse.WriteLine("search --sync --onlyvisible --name ^Tanwick$");
    const auto moveTo = [&](const json& x, const json& y) {
        // The driver's coordinates are passed on unscaled, so they fit only a window of the size
        // that the driver works in. %1 is the window found by the search above.
        mouse.WriteLine("mousemove --window %1 " + x.dump() + " " + y.dump());
    };
    for (const json& hand : hands) {
        // Four tries with a sleep of two seconds take at least 8 seconds a hand, so the 120
        // seconds of the timeout suffice for fewer than 15 hands.
        for (int attempt = 0; attempt < 4; ++attempt) {
            mouse.WriteLine("sleep 2");
            moveTo(hand["x"], hand["y"]);
            // Window 0 is xdotool's current window, for which it presses through XTEST like a real
            // mouse. A press for a named window would be sent as a synthetic event.
            mouse.WriteLine("mousedown --window 0 1");
            if (hand.contains("toX")) {
                moveTo(hand["toX"], hand["toY"]);
                mouse.WriteLine("sleep 0.7");
            }
            mouse.WriteLine("mouseup --window 0 1");
        }
    }
    ASSERT_EQ(mouse.Finish(), 0) << mouse.Errors() << game.Errors();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Finish(), 0) << game.Errors();

    const json prefs = json::parse(std::ifstream(options.dataDir / "prefs.json"));
    // PlayerState is a string that itself holds JSON, hence the second parse.
    const json save = json::parse(prefs.at("PlayerState").get<std::string>());
    EXPECT_EQ(save.at("openTiles").size(), 4u) << save;
    EXPECT_EQ(save.at("connections").size(), 1u) << save;
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    Process game(
        {"DISPLAY=", "WAYLAND_DISPLAY=none", "ASAN_OPTIONS=detect_leaks=0", "tanwick", "--data-dir", options.dataDir});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("no display"));
}

}  // namespace
}  // namespace tanwick
