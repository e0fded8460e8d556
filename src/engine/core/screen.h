#pragma once

#include "engine/core/math.h"

namespace tanwick {

/// The screen as the host reported it for this frame, in pixels from the bottom left. Reached with `Global`.
struct Screen {
    Vec2 size{540, 960};
    Rect safeArea{{0, 0}, {540, 960}};
    float dpi = 96;

    bool operator==(const Screen&) const = default;
};

}  // namespace tanwick
