#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/ui/inspection.h"
#include "game/map/hex/hex.h"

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

    /// Makes the gesture that the tutorial's hand shows, once the hand has come to rest; false when none shows.
    bool FollowHand();

    // On the map. Each first pans to what it needs, and answers false, with nothing done, when that cannot be reached.
    bool TapHex(game::Hex hex);
    /// Whether a link comes of it is the game's business.
    bool DragLink(game::Hex from, game::Hex to);
    /// Taps the middle of the line between two buildings, which breaks their link.
    bool TapLink(game::Hex from, game::Hex to);
    bool BringIntoView(game::Hex hex) { return BringIntoView(hex, hex); }
    /// Zooms out if the two do not fit the screen together.
    bool BringIntoView(game::Hex first, game::Hex second);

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
    /// Where the centre of a hex shows, which may be beyond the screen.
    static Vec2 PointOf(game::Hex hex);
    /// Whether the point is well within the screen and a touch there would reach the map.
    static bool IsOnOpenMap(Vec2 point);
    /// Draws the frame into a PNG. The first call makes the renderer, which then ends with the application.
    static void Shot(const std::filesystem::path& file);

private:
    void Send(HostEvent event);
    void Pan(Vec2 shift);

    HeadlessHost& host;
};

}  // namespace tanwick
