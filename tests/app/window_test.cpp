#include <csignal>
#include <string>

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "support/process.h"

namespace tanwick {
namespace {

using testing::HasSubstr;

using WindowTest = EngineTest;

TEST_F(WindowTest, OpensWithinTheScreenKeepsASecondGameOutAndQuitsOnASignal) {
    Process server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"});
    const std::string display = "DISPLAY=:" + server.ReadLine();
    ASSERT_NE(display, "DISPLAY=:") << server.Errors();

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The GL driver keeps a little memory to the end.
        Process game({display, "ASAN_OPTIONS=detect_leaks=0", "tanwick", "--data-dir", options.dataDir});
        Process hand({display, "timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tanwick$",
                      "getwindowgeometry", "mousemove", "512", "384", "sleep", "1", "click", "1", "click", "4"});
        std::string geometry;
        for (int line = 0; line < 3; ++line) geometry += hand.ReadLine();
        ASSERT_EQ(hand.Finish(), 0) << game.Errors();
        EXPECT_THAT(geometry, HasSubstr("397x706"));

        Process second({display, "tanwick", "--data-dir", options.dataDir});
        EXPECT_EQ(second.Finish(), 1);
        EXPECT_THAT(second.Errors(), HasSubstr("already running on the data folder " + options.dataDir.string()));

        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0);
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("error")));
    }
}

TEST_F(WindowTest, SaysSoWhenThereIsNoDisplay) {
    Process game(
        {"DISPLAY=", "WAYLAND_DISPLAY=none", "ASAN_OPTIONS=detect_leaks=0", "tanwick", "--data-dir", options.dataDir});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("no display"));
}

}  // namespace
}  // namespace tanwick
