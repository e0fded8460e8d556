#pragma once

#include "engine/core/math.h"
#include "engine/core/owner.h"

namespace tanwick {

/// One touch, from the frame in which it lands to the frame in which it lifts. Keep it by `Ref`.
/// Points are screen pixels from the bottom left.
struct Finger : Owner {
    /// Differs from that of every other finger on the screen.
    int id = 0;
    Vec2 position{0};
    /// Where it was a frame ago.
    Vec2 lastPosition{0};
    Vec2 startPosition{0};
    /// Unscaled seconds since it landed.
    float age = 0;
    bool startedOverInterface = false;
    /// It has been too far from its start for a tap.
    bool strayed = false;

    /// It landed in this frame.
    bool down = false;
    /// It lifts in this frame.
    bool up = false;
    /// It lifts after a short press that hardly moved.
    bool tap = false;
    /// It is taken away by a loss of focus or the end of the scene, not lifted by the player. Never a tap.
    bool cancelled = false;

    Vec2 Delta() const { return position - lastPosition; }
};

}  // namespace tanwick
