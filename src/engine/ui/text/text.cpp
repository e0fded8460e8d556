/*
 * Shows a label by parsing its text into items, measuring them with a typesetter and painting the
 * resulting letters and pictures. Both steps are lazy and kept in a cache: the measuring lasts
 * until the text or style changes, the layout until the room changes as well. Setters that affect
 * the layout go through one method that marks the cache stale and asks for a new layout. Reading
 * methods are const and fill the cache on demand.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/graphics/drawing/atlas.h"
#include "engine/ui/graphics/drawing/painter.h"
#include "engine/ui/text/text_layout.h"

namespace tanwick {
namespace {

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

void Parse(std::string_view text, bool rich, float fontSize, std::vector<TextItem>& items) {
    if (rich) {
        ParseRichText(text, fontSize, items);
    } else {
        ParseVerbatim(text, items);
    }
}

void PaintLetter(Painter& painter, const TextLayout::Letter& letter, Vec2 corner, float outline, Color color) {
    const auto place = painter.Pictures().Place(letter.glyph, letter.size * painter.PixelsPerUnit(), outline);
    if (!place) return;
    // Only the baseline is moved to a pixel row; horizontally the pen keeps its fraction, so the
    // spacing between letters stays as it was laid out.
    const Vec2 pen(corner.x + letter.origin.x, painter.OnPixelRow(corner.y + letter.origin.y));
    painter.Quad({pen + place->box.min * letter.size, pen + place->box.max * letter.size}, place->uv, color);
}

void PaintPicture(Painter& painter, const TextLayout::Picture& picture, Vec2 corner, Color color) {
    const Vec2 pixels = picture.box.Size() * painter.PixelsPerUnit();
    // The longer side in pixels decides the size asked for, whatever the picture's proportions.
    if (const std::optional<Rect> uv = painter.Pictures().Place(picture.sprite, std::max(pixels.x, pixels.y))) {
        painter.Quad(Moved(picture.box, corner), *uv, color);
    }
}

}  // namespace

/// Made when first needed, so that a text which nobody measures or draws costs nothing. A change empties it and keeps
/// its room, so that a count which changes in every frame is measured again without allocating.
struct Text::Cache {
    // Must stay above the typesetter, whose constructor reads it.
    std::vector<TextItem> items;
    Typesetter typesetter{items, {}};
    bool isMeasured = false;
    /// What `layout` was set in.
    std::optional<Vec2> room;
    TextLayout layout;
};

Text::Text(std::string_view text, const TextStyle& style, Color color) : text(text), style(style) {
    SetColor(color);
    SetRaycastTarget(false);
}

// Defined here because destroying the cache needs its full type, which the header only declares.
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Changed();
}

// Parses afresh and leaves the cache alone, so asking for the characters does not set off any
// measuring.
std::string Text::PlainText() const {
    std::vector<TextItem> items;
    Parse(text, richText, style.size, items);
    return Characters(items);
}

void Text::SetStyle(const TextStyle& value) {
    if (style == value) return;
    style = value;
    Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style.size, size) != size) Changed();
}

void Text::SetAlignment(TextAlign align) {
    if (std::exchange(style.align, align) != align) Changed();
}

void Text::SetWrap(bool wrap) {
    if (std::exchange(style.wrap, wrap) != wrap) Changed();
}

void Text::SetShrinkToFit(bool shrink) {
    if (std::exchange(style.shrinkToFit, shrink) != shrink) Changed();
}

void Text::SetOutline(Color color, float shareOfSize) {
    // The colour is read when painting and moves nothing, so it asks for no layout. The thickness
    // does, because it widens the spaces between words.
    style.outlineColor = color;
    if (std::exchange(style.outline, shareOfSize) != shareOfSize) Changed();
}

void Text::SetRichText(bool value) {
    if (std::exchange(richText, value) != value) Changed();
}

Vec2 Text::PreferredSize(std::optional<float> width) const {
    return Measured().typesetter.PreferredSize(width);
}

float Text::ShownFontSize() const {
    return LayoutIn(RectOf(*this).Size()).fontSize;
}

Rect Text::ShownBounds() const {
    const Rect& rect = RectOf(*this).LocalRect();
    return Moved(LayoutIn(rect.Size()).bounds, rect.min);
}

LayoutSize Text::Measure(Axis axis) const {
    // The height depends on where lines break, so the rectangle must already have its final width
    // when the vertical axis is measured.
    return {.preferred = axis == kHorizontal ? PreferredSize().x : PreferredSize(RectOf(*this).Size().x).y};
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    const Color shown = ShownColor();
    if (shown.a <= 0 || text.empty()) return;
    const TextLayout& layout = LayoutIn(rect.Size());
    // Accents, tails and the outline reach beyond the lines.
    const Rect bounds = Moved(layout.bounds, rect.min);
    // One em on each side is added to the bounds before the label is skipped as out of view.
    if (!painter.Sees({bounds.min - layout.fontSize, bounds.max + layout.fontSize})) return;

    const Color faded = Color().WithAlpha(shown.a);
    // Outlines go down in a pass of their own, before all letters; otherwise the outline of one
    // letter would cover part of its neighbour. Each fades with its letter's own alpha as well as
    // the label's.
    if (style.outline > 0) {
        for (const TextLayout::Letter& letter : layout.letters) {
            const float alpha = letter.color.value_or(Color()).a * shown.a;
            PaintLetter(painter, letter, rect.min, style.outline, style.outlineColor * Color().WithAlpha(alpha));
        }
    }
    // Pictures take the label's opacity but not its colour.
    for (const TextLayout::Picture& picture : layout.pictures) PaintPicture(painter, picture, rect.min, faded);
    for (const TextLayout::Letter& letter : layout.letters) {
        // A letter coloured by a tag replaces the label's colour but still follows its tint and
        // opacity.
        PaintLetter(painter, letter, rect.min, 0, letter.color ? *letter.color * Tint().WithAlpha(shown.a) : shown);
    }
}

void Text::Changed() {
    if (cache) {
        cache->isMeasured = false;
        // A layout is matched by its room alone, so it has to be forgotten here, or a new text in
        // the same rectangle would show the old letters.
        cache->room.reset();
    }
    RequestLayout();
}

Text::Cache& Text::Measured() const {
    if (!cache) cache = std::make_unique<Cache>();
    if (!cache->isMeasured) {
        Parse(text, richText, style.size, cache->items);
        cache->typesetter.Reset(cache->items, style);
        cache->isMeasured = true;
    }
    return *cache;
}

// The reference points into the cache, and a later call with another room overwrites what it
// shows.
const TextLayout& Text::LayoutIn(Vec2 room) const {
    Cache& measured = Measured();
    // An empty room equals no size, so the first call after a change always sets the text.
    if (measured.room != room) {
        measured.typesetter.Set(room, measured.layout);
        measured.room = room;
    }
    return measured.layout;
}

}  // namespace tanwick
