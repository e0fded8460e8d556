#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_value.h"
#include "engine/inject/scene_context.h"
#include "support/engine_test.h"
#include "support/fixture_level.h"

namespace tanwick::game {

class IHexBuilding;

/// The real game on the headless host. Nothing runs until `Launch`; before it a test may arrange preferences,
/// remote values and assets.
class GameTest : public EngineTest {
protected:
    /// Starts the game and runs it until the level has started and the camera is at rest.
    void Launch();
    /// The same with this level as the only one, and with the guides complete but for its `guidesLeft`.
    void Launch(const FixtureLevel& level);
    /// Quits as closing the window does, and launches again.
    void Relaunch();
    /// Ends as a killed process does, and launches again.
    void KillAndLaunch();
    /// Runs until the gameplay scene has been built anew and its level has started.
    void WaitForNextScene();

    /// A service of the running gameplay scene or of the application.
    template <class T>
    static T& Service() {
        const Ref<SceneContext> context = Scenes().FindComponent<SceneContext>();
        return context->Services().Resolve<T>();
    }

    // The map, by touch. Each fails the test when it cannot get at its hexes.
    void TapHex(Hex hex) { EXPECT_TRUE(player.TapHex(hex)); }
    void DragLink(Hex from, Hex to) { EXPECT_TRUE(player.DragLink(from, to)); }
    void TapLink(Hex from, Hex to) { EXPECT_TRUE(player.TapLink(from, to)); }

    static int Coins();
    static bool IsOpen(Hex hex);
    static bool IsLinked(Hex from, Hex to);
    static IHexBuilding& BuildingAt(Hex hex);
    /// What a building holds of a resource, such as "logs".
    static int Stock(Hex hex, std::string_view resourceId);

    /// Before a launch: the intro has been seen, and every guide is complete but those whose flags are named.
    static void CompleteGuides(const std::vector<std::string>& except = {});
    /// From the next launch on the chain consists of these, named "Fixture 1" and so on.
    void UseLevels(const std::vector<FixtureLevel>& levels);
    /// Has the SDK deliver this value from the next launch on. A JSON-valued key takes its JSON as a text.
    void SetRemote(std::string_view key, JsonValue value);
    /// Adds or replaces one asset for this test alone.
    void WriteAsset(const std::filesystem::path& path, std::string_view text);

    /// Set before a launch to play the tutorial. Otherwise each guide whose flag is unset counts as complete.
    bool isNewPlayer = false;

private:
    JsonValue remote;
};

}  // namespace tanwick::game
