#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/ui/inspection.h"

namespace tanwick {

/// Plays the running application on the headless host, with nothing but a player's means. Each gesture is whole:
/// it runs the frames that it takes. Points are screen pixels from the bottom left.
class Player {
public:
    explicit Player(HeadlessHost& host) : host(host) {}

    void WaitFrames(int count = 1);
    void Wait(Seconds duration);

    void Tap(Vec2 point);
    /// Taps what `Find` answers; false, and no tap, when that is nothing or a tap would not reach it.
    [[nodiscard]] bool Tap(std::string_view pathOrText);
    /// Comes to rest before it lifts, so nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    /// Positive steps zoom in.
    void Wheel(Vec2 point, float steps);

    // The parts of a gesture, one frame each.
    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Lift(Vec2 point, int finger = 0);

    void Type(std::string text);
    void PressKey(Key key);

    /// Takes the focus away, lets real time and UTC pass, and gives it back.
    void StayAway(double seconds);

    /// The frontmost visible item with that text, or whose path ends in those names. One that can be tapped
    /// comes before one that cannot.
    static std::optional<VisibleItem> Find(std::string_view pathOrText);
    /// Draws the frame into a PNG. The first call makes the renderer, which then ends with the application.
    static void Shot(const std::filesystem::path& file);

private:
    void Send(HostEvent event);

    HeadlessHost& host;
};

}  // namespace tanwick
