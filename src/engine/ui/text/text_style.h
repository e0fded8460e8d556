#pragma once

#include "engine/core/color.h"

namespace tanwick {

/// Vertically it is the capitals that are aligned, so a label looks centred whatever its letters.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set. Sizes are in canvas units.
struct TextStyle {
    float size = 36;
    TextAlign align = TextAlign::Center;
    /// Breaks lines at the rectangle's width. Without it only "\n" starts a line.
    bool wrap = false;
    /// A text too large for its rectangle is set smaller, down to `minSize`; past that it overflows.
    bool shrinkToFit = true;
    float minSize = 8;
    /// The distance between baselines, as a share of the size.
    float lineSpacing = 1.15f;
    /// How far the outline reaches beyond the letters, as a share of the size; 0 for none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace tanwick
