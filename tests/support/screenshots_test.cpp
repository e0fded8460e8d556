/*
 * Points TANWICK_SHOTS at a folder two levels below the test's data folder and checks that
 * ShotOnRequest makes the path and saves the frame there.
 */
#include "support/screenshots.h"

#include <cstdlib>
#include <filesystem>

#include "support/engine_test.h"

namespace tanwick {
namespace {

using ScreenshotsTest = EngineTest;

TEST_F(ScreenshotsTest, AShotOnRequestMakesItsFolder) {
    const std::filesystem::path folder = options.dataDir / "shots" / "today";
    setenv("TANWICK_SHOTS", folder.c_str(), 1);
    ShotOnRequest("frame");
    unsetenv("TANWICK_SHOTS");
    EXPECT_TRUE(std::filesystem::exists(folder / "frame.png"));
}

}  // namespace
}  // namespace tanwick
