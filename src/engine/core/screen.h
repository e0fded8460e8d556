#pragma once

#include "engine/core/math.h"

namespace tanwick {

/// The screen as the host reported it for this frame, in pixels from the bottom left. Reached with `Global`.
struct Screen {
    Vec2 size{540, 960};
    Rect safeArea{{0, 0}, {540, 960}};
    float dpi = 96;

    /// One that is safe all over.
    static Screen OfSize(Vec2 size) { return {.size = size, .safeArea = {{0, 0}, size}}; }

    bool operator==(const Screen&) const = default;
};

}  // namespace tanwick
