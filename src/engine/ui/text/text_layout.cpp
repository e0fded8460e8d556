/*
 * Turns items into measured cells, breaks them into lines and places letters and pictures in a
 * rectangle. Measuring is done once in ems, so trying another size only means dividing the room by
 * it, not measuring again. Setting a text first finds the size, then breaks the lines at that
 * size, and then places them from the top down. All line breaking shares one buffer, so a result
 * must be used before the next break, and one typesetter cannot serve two threads at once.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/context.h"

namespace tanwick {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit its own preferred size in spite of rounding, in ems.
constexpr float kSlack = 0.002f;
constexpr float kPictureHeight = 1.1f;
constexpr float kPictureMargin = 0.04f;
constexpr int kShrinkSteps = 10;

// Infinity stays infinite when divided by a font size, so a missing limit needs no special case
// later.
float Limit(float length) {
    return length > 0 ? length : kUnlimited;
}

float PictureWidth(Sprite sprite) {
    const Vec2 natural = sprite.NaturalSize();
    // A picture of 64 by 32 becomes 2.2 ems wide at the fixed height of 1.1. One without a height
    // is taken as square.
    return natural.y > 0 ? kPictureHeight * natural.x / natural.y : kPictureHeight;
}

/// The share of the free room that lies left of and below the text.
Vec2 Anchor(TextAlign align) {
    // Relies on the order of the alignments, three to a row from the top. Right is number 5, so
    // column 2 and row 1, which gives (1, 0.5).
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) / 2.f;
}

}  // namespace

void Typesetter::Reset(const std::vector<TextItem>& items, const TextStyle& newStyle) {
    style = newStyle;
    const Font& font = Global<Font>();
    cells.clear();
    cells.reserve(items.size());
    for (const TextItem& item : items) {
        Cell cell{item};
        if (item.kind == TextItem::Kind::Picture) {
            cell.advance = (PictureWidth(item.sprite) + 2 * kPictureMargin) * item.scale;
        } else if (item.kind == TextItem::Kind::Gap) {
            cell.advance = item.width * item.scale;
        } else if (item.character >= ' ') {
            // Characters below the space, such as line breaks, never get here and keep an advance
            // of zero.
            cell.glyph = font.Find(item.character);
            cell.advance = font.Advance(cell.glyph) * item.scale;
            // Outlines eat into the space between words.
            if (item.Is(' ')) cell.advance += style.outline * item.scale;
            if (!cells.empty()) cell.kerning = font.Kerning(cells.back().glyph, cell.glyph) * item.scale;
        }
        cells.push_back(cell);
    }
}

Vec2 Typesetter::PreferredSize(std::optional<float> width) const {
    return Extent(BreakLines(Limit(width.value_or(0)) / style.size, LongWords::Split)) * style.size;
}

TextLayout Typesetter::Set(Vec2 room) const {
    TextLayout layout;
    Set(room, layout);
    return layout;
}

void Typesetter::Set(Vec2 room, TextLayout& layout) const {
    layout.letters.clear();
    layout.pictures.clear();
    layout.fontSize = FittingSize(room);
    // The size has to be found before this, because the search breaks lines into the same buffer
    // that this reference points to.
    const std::vector<Line>& lines = BreakLines(Limit(room.x) / layout.fontSize, LongWords::Split);
    layout.lineCount = static_cast<int>(lines.size());

    const Vec2 anchor = Anchor(style.align);
    const Vec2 extent = Extent(lines) * layout.fontSize;
    // Text larger than the room gives a negative share and sticks out according to its alignment:
    // 140 units centred in 100 start at -20.
    const Vec2 corner = (room - extent) * anchor;
    layout.bounds = {corner, corner + extent};

    float top = layout.bounds.max.y;
    for (const Line& line : lines) {
        const float height = line.scale * style.lineSpacing * layout.fontSize;
        // Each line is aligned by its own width, and gets the middle of its height to stand on.
        SetLine(line, {(room.x - line.width * layout.fontSize) * anchor.x, top - height / 2}, layout);
        top -= height;
    }
}

const std::vector<Typesetter::Line>& Typesetter::BreakLines(float width, LongWords longWords) const {
    lines.clear();
    for (std::size_t begin = 0; begin < cells.size();) {
        const std::size_t end = EndOfLine(begin, style.wrap ? width : kUnlimited, longWords);
        // Tells a break for lack of width from a line feed or the end of the text. Only the first
        // kind drops its trailing spaces, which would otherwise shift a centred or right-aligned
        // line.
        const bool wrapped = end < cells.size() && !cells[end].item.Is('\n');
        std::size_t shownEnd = end;
        while (wrapped && shownEnd > begin && cells[shownEnd - 1].item.Is(' ')) --shownEnd;
        lines.push_back(MeasureLine(begin, shownEnd));
        // A line feed is stepped over; a cell that did not fit opens the next line.
        begin = wrapped ? end : end + 1;
    }
    return lines;
}

// Gives the index of the first cell that is not on the line. Unless a line feed stands at `begin`
// it is past `begin`, so breaking always moves on.
std::size_t Typesetter::EndOfLine(std::size_t begin, float width, LongWords longWords) const {
    std::size_t wordStart = begin;
    float pen = 0;
    for (std::size_t i = begin; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (cell.item.Is('\n')) return i;
        pen += cell.advance + (i > begin ? cell.kerning : 0);
        // Spaces are never tested against the width; they may hang over the edge, since they are
        // trimmed after a break.
        if (cell.item.Is(' ')) {
            wordStart = i + 1;
        } else if (pen > width + kSlack) {
            // A break between words comes first. A word that alone is too long is cut before the
            // cell that overflows, or with `Overflow` runs on to the next space.
            if (wordStart > begin) return wordStart;
            if (longWords == LongWords::Split && i > begin) return i;
        }
    }
    return cells.size();
}

Typesetter::Line Typesetter::MeasureLine(std::size_t begin, std::size_t end) const {
    // A line with nothing to show takes its height from the cell at its start, so an empty line
    // still takes up room.
    Line line{begin, end, 0, begin < end ? 0 : cells[begin].item.scale};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += cells[i].advance + (i > begin ? cells[i].kerning : 0);
        line.scale = std::max(line.scale, cells[i].item.scale);
    }
    return line;
}

Vec2 Typesetter::Extent(const std::vector<Line>& lines) const {
    Vec2 extent(0);
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += line.scale * style.lineSpacing;
    }
    return extent;
}

bool Typesetter::Fits(Vec2 room, float size) const {
    const Vec2 limit = Vec2(Limit(room.x), Limit(room.y)) / size;
    // Long words are not cut here. Cutting would make almost any width seem to fit, and a word
    // would be split where a smaller size could have kept it whole.
    const Vec2 extent = Extent(BreakLines(limit.x, LongWords::Overflow));
    // The space above the first line and below the last one is empty, and may stick out.
    const float leading = std::max(style.lineSpacing - 1, 0.f);
    return extent.x <= limit.x + kSlack && extent.y - leading <= limit.y + kSlack;
}

float Typesetter::FittingSize(Vec2 room) const {
    if (!style.shrinkToFit || Fits(room, style.size)) return style.size;
    // Halves the span between a size that is accepted and one known to be too large. From 8 to 36,
    // ten steps leave an error below 0.03 units. The lower end is never tested, so it is the
    // answer when nothing fits.
    float fitting = std::min(style.minSize, style.size);
    float tooLarge = style.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (Fits(room, size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

void Typesetter::SetLine(const Line& line, Vec2 leftMiddle, TextLayout& layout) const {
    const float em = layout.fontSize;
    const float halfCap = Global<Font>().CapHeight() / 2;

    // Letters share the baseline of the largest one; pictures of any size are centred on its capitals.
    float letterScale = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const TextItem& item = cells[i].item;
        if (item.kind == TextItem::Kind::Character) letterScale = std::max(letterScale, item.scale);
    }
    // Lowers the baseline by half the capitals' height, which puts the middle of the largest
    // letters on the middle of the line.
    Vec2 pen(leftMiddle.x, leftMiddle.y - halfCap * letterScale * em);

    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Cell& cell = cells[i];
        const float size = cell.item.scale * em;
        if (i > line.begin) pen.x += cell.kerning * em;
        if (cell.item.kind == TextItem::Kind::Picture) {
            const Vec2 extent = Vec2(PictureWidth(cell.item.sprite), kPictureHeight) * size;
            const Vec2 corner(pen.x + kPictureMargin * size, leftMiddle.y - extent.y / 2);
            layout.pictures.push_back({cell.item.sprite, {corner, corner + extent}});
        } else if (cell.item.character > ' ') {
            layout.letters.push_back({cell.glyph, pen, size, cell.item.color});
        }
        // Spaces and gaps draw nothing and only move the pen, a gap of negative width backwards.
        pen.x += cell.advance * em;
    }
}

}  // namespace tanwick
