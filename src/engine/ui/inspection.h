#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tanwick {

/// A text or a control that the player can see.
struct VisibleItem {
    std::string path;
    /// Of a control, the visible texts inside it with spaces between them.
    std::string text;
    /// The part that no mask hides, in screen pixels from the bottom left.
    Rect rect;
    bool button = false;
    /// A tap at the centre of `rect` would reach this control, or the control that this text lies in.
    bool tappable = false;
};

/// For tools and tests: all that is on the screen, from back to front.
std::vector<VisibleItem> ListVisibleItems();

}  // namespace tanwick
