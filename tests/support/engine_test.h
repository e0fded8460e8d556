#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scene_manager.h"

namespace tanwick {

/// The engine on the headless host, with the shipped assets, a fresh data folder and an empty scene.
/// An error that is logged and not claimed with `ExpectError` fails the test.
class EngineTest : public testing::Test, public Owner {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Starts the application anew on the same data folder. One still running is killed, not quit.
    void StartApplication();
    void KillApplication();

    void RunFrames(int count = 1) { player.WaitFrames(count); }
    void RunFor(Seconds duration) { player.Wait(duration); }
    /// Answers false when the condition still does not hold after `limit`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// Taps the control or text that `Player::Find` answers; fails the test when a tap cannot reach it.
    void Tap(std::string_view pathOrText);
    static bool Sees(std::string_view pathOrText) { return Player::Find(pathOrText).has_value(); }
    static std::string TextOf(std::string_view path) {
        const auto item = Player::Find(path);
        return item ? item->text : "(not seen)";
    }

    static GameObject& Root() { return Scenes().Root(); }

    static bool Logged(std::string_view part);
    /// How many lines of that level contain `part`.
    static int TimesLogged(LogLevel level, std::string_view part);
    /// Claims the errors logged so far that contain `part`; there must be one.
    static void ExpectError(std::string_view part);

    void WriteDataFile(const std::string& name, std::string_view text) const;
    std::string ReadDataFile(const std::string& name) const;

    HeadlessHost host;
    Player player{host};
    ApplicationOptions options;
    std::optional<Application> application;
};

}  // namespace tanwick
