#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/json_value.h"
#include "engine/inject/scene_context.h"
#include "support/engine_test.h"

namespace tanwick::game {

/// The real game on the headless host. Nothing runs until `Launch`; before it a test may arrange preferences,
/// remote values and assets.
class GameTest : public EngineTest {
protected:
    /// Starts the game and runs it until the level has started.
    void Launch();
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

    /// Has the SDK deliver this value from the next launch on. A JSON-valued key takes its JSON as a text.
    void SetRemote(std::string_view key, JsonValue value);
    /// Adds or replaces one asset for this test alone.
    void WriteAsset(const std::filesystem::path& path, std::string_view text);

private:
    JsonValue remote;
};

}  // namespace tanwick::game
