#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_style.h"

namespace tanwick {

/// A text set in a rectangle. Lengths are canvas units from the rectangle's bottom left.
struct TextLayout {
    struct Letter {
        Glyph glyph;
        /// The pen, on the baseline.
        Vec2 origin;
        float size;
        std::optional<Color> color;
    };
    struct Picture {
        Sprite sprite;
        Rect box;
    };

    std::vector<Letter> letters;
    std::vector<Picture> pictures;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    Rect bounds;
};

/// Measures a text once, and can then break it into lines for any width. It keeps the room that it needed, so that
/// measuring another text of no greater length allocates nothing.
class Typesetter {
public:
    Typesetter(const std::vector<TextItem>& items, const TextStyle& style) { Reset(items, style); }

    /// Measures another text.
    void Reset(const std::vector<TextItem>& items, const TextStyle& style);

    /// At the style's size. The width matters only to a text that wraps.
    Vec2 PreferredSize(std::optional<float> width) const;
    /// A side of `room` that is not above 0 sets no limit: the text is just aligned to it.
    TextLayout Set(Vec2 room) const;
    /// The same into `layout`, whose room is used again.
    void Set(Vec2 room, TextLayout& layout) const;

private:
    // All of these are in ems of the label's size.
    struct Cell {
        TextItem item;
        Glyph glyph;
        /// Against the cell before it; dropped at the start of a line.
        float kerning = 0;
        float advance = 0;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Of its largest item.
        float scale = 1;
    };
    enum class LongWords { Overflow, Split };

    /// Valid until it is called again.
    const std::vector<Line>& BreakLines(float width, LongWords longWords) const;
    std::size_t EndOfLine(std::size_t begin, float width, LongWords longWords) const;
    Line MeasureLine(std::size_t begin, std::size_t end) const;
    Vec2 Extent(const std::vector<Line>& lines) const;
    bool Fits(Vec2 room, float size) const;
    float FittingSize(Vec2 room) const;
    void SetLine(const Line& line, Vec2 leftMiddle, TextLayout& layout) const;

    std::vector<Cell> cells;
    TextStyle style;
    mutable std::vector<Line> lines;
};

}  // namespace tanwick
