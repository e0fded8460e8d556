#pragma once

#include <optional>

#include "bench/case.h"
#include "drive/player.h"
#include "engine/host/application.h"
#include "engine/host/headless_host.h"

namespace tanwick::game {
class BoosterModel;
}

namespace tanwick::bench {

/// The game on the headless host, started on a case from its save. The application, and whatever it made, ends
/// with the session.
class Session {
public:
    explicit Session(const Case& played);

    /// Starts the game and runs frames until the level plays and the camera is at rest. Throws when it does not.
    void Launch();
    /// After `Launch`: runs a frame of the level with the speed boost on, as a player keeps it on.
    void Frame();
    /// Launches, turns the speed boost on and lets the level run a while, so that what follows is the steady frame.
    void WarmUp();
    /// As far as the wheel goes.
    void ZoomOut();

    Application& Game() { return *application; }

    HeadlessHost host;
    Player player{host};

private:
    std::optional<Application> application;
    /// Of the running level, once it has been launched.
    game::BoosterModel* boosts = nullptr;
};

}  // namespace tanwick::bench
