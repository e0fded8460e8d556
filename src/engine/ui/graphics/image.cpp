/*
 * Draws a sprite, or a plain coloured rectangle, into a given rectangle, with partial fills,
 * nine-slicing and greyscale. Paint rejects what cannot be seen, settles the colour and picks one
 * of three routes. The whole and the sliced route first have the atlas place the picture at the
 * size in pixels that the screen needs, and draw nothing when it returns no place. The plain and
 * the whole route then meet in PaintFilled, which cuts the rectangle and its texture coordinates
 * alike.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/render/material.h"
#include "engine/ui/graphics/drawing/atlas.h"
#include "engine/ui/graphics/drawing/painter.h"

namespace tanwick {
namespace {

float Smaller(Vec2 pair) {
    return std::min(pair.x, pair.y);
}

float Larger(Vec2 pair) {
    return std::max(pair.x, pair.y);
}

Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.f, center + size / 2.f};
}

Rect PartOf(const Rect& whole, const Rect& share) {
    return {PointIn(whole, share.min), PointIn(whole, share.max)};
}

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

/// Of a rectangle from (0, 0) to (1, 1).
Rect FilledShare(FillMethod method, float amount) {
    switch (method) {
        // With an amount of 0.25 this is the strip from x = 0.75 to 1. Radial methods would fall
        // to the default, so callers sort them out first.
        case FillMethod::RightToLeft: return {{1 - amount, 0}, {1, 1}};
        case FillMethod::BottomToTop: return {{0, 0}, {1, amount}};
        case FillMethod::TopToBottom: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand that has made `turns` clockwise from the top meets the edge of that rectangle.
Vec2 EdgePoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // Sine comes first because the angle runs clockwise from the top. Dividing by the larger
    // component stretches the direction to the edge: an eighth of a turn gives (1, 1), the top
    // right corner, and a quarter gives (1, 0.5).
    const Vec2 direction(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * direction / Larger(glm::abs(direction));
}

void PaintSector(Painter& painter, const Rect& rect, const Rect& uv, Color color, float turns) {
    // An eighth of a turn never passes a corner.
    constexpr float kStep = 1.f / 8;
    const float extent = std::abs(turns);
    // Draws a fan of triangles around the centre. For 0.3 turns they end at 0.125, 0.25 and 0.3; a
    // negative value runs the other way through copysign.
    for (float done = 0; done < extent; done += kStep) {
        const float next = std::min(done + kStep, extent);
        const std::array corners{Vec2(0.5f), EdgePoint(std::copysign(done, turns)),
                                 EdgePoint(std::copysign(next, turns))};
        painter.Piece(corners, rect, uv, color);
    }
}

/// The four lines in each direction that make nine slices of `rect`.
std::array<Vec2, 4> SliceLines(const Rect& rect, const Margins& border, Vec2 scale) {
    // The scale turns border units into units of the rectangle, so the same border serves both
    // canvas and texture coordinates.
    return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
            rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

Rect HoleOf(const Material& material) {
    return {{material.Float("_StartX"), material.Float("_StartY")}, {material.Float("_EndX"), material.Float("_EndY")}};
}

}  // namespace

void Image::SetSprite(Sprite value) {
    // Measure depends on the sprite, so a layout is requested, but only when the value really
    // changes.
    if (std::exchange(sprite, value) != value) RequestLayout();
}

void Image::SetCornerSize(std::optional<float> size) {
    if (std::exchange(cornerSize, size) != size) RequestLayout();
}

LayoutSize Image::Measure(Axis axis) const {
    // This looks at the corner size alone, so a radial image that has one also asks for nothing,
    // although Paint draws it whole.
    return {.preferred = cornerSize ? 0 : sprite.NaturalSize()[axis]};
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    Color shown = ShownColor();
    // An empty rectangle must stop here, because the paths below derive their scales from its
    // size.
    if (shown.a <= 0 || fillAmount <= 0 || Smaller(rect.Size()) <= 0 || !painter.Sees(rect)) return;
    // The tint multiplies the picture, so it must turn grey along with it.
    if (grayscale) shown.r = shown.g = shown.b = Luminance(shown);
    if (material) painter.CutHole(HoleOf(*material));

    if (!sprite) {
        PaintFilled(painter, rect, painter.Pictures().White(), shown);
    } else if (cornerSize && !IsRadial(fillMethod) && Larger(sprite.Border().Total()) > 0) {
        // Slicing needs a straight fill and a border; otherwise the picture is drawn whole even
        // with a corner size set.
        PaintSliced(painter, rect, shown);
    } else {
        PaintWhole(painter, rect, shown);
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect, Color shown) const {
    // A missing picture goes to the atlas too, which reports it.
    const Vec2 natural = sprite.Exists() ? sprite.NaturalSize() : rect.Size();
    // A 100 by 50 picture in a 200 by 200 rectangle has the ratios 2 and 4; the smaller one makes
    // it 200 by 100.
    const Rect area = preserveAspect ? Around(rect.Center(), natural * Smaller(rect.Size() / natural)) : rect;
    // The axis that is stretched most sets the resolution. If that picture fills the whole square
    // at one pixel per unit, its longer side is asked for at 400 pixels, which gives the height
    // its 200.
    const float pixels = Larger(natural) * Larger(area.Size() / natural) * painter.PixelsPerUnit();
    if (const std::optional<Rect> uv = painter.Pictures().Place(sprite, pixels, grayscale)) {
        PaintFilled(painter, area, *uv, shown);
    }
}

void Image::PaintFilled(Painter& painter, const Rect& rect, const Rect& uv, Color shown) const {
    painter.SoftenEdgesOf(rect);
    if (fillAmount >= 1) {
        painter.Quad(rect, uv, shown);
    } else if (IsRadial(fillMethod)) {
        PaintSector(painter, rect, uv, shown, fillMethod == FillMethod::Clockwise ? fillAmount : -fillAmount);
    } else {
        const Rect share = FilledShare(fillMethod, fillAmount);
        painter.Quad(PartOf(rect, share), PartOf(uv, share), shown);
    }
}

void Image::PaintSliced(Painter& painter, const Rect& rect, Color shown) const {
    const Margins& border = sprite.Border();
    const Vec2 natural = sprite.NaturalSize();
    const float widest = std::max({border.left, border.top, border.right, border.bottom});
    // The full rectangle limits the scale, not the filled part, so corners keep their size while a
    // bar empties. With a border of 24 on each side and a corner size of 12 the scale is 0.5, but
    // a height of 12 lowers it to 0.25.
    const float scale = std::min(*cornerSize / widest, Smaller(rect.Size() / border.Total()));
    const std::optional<Rect> uv =
        painter.Pictures().Place(sprite, Larger(natural) * scale * painter.PixelsPerUnit(), grayscale);
    if (!uv || scale <= 0) return;

    // A fill too short for both of its ends is a smaller copy of them, in the middle of the bar.
    const Rect share = FilledShare(fillMethod, fillAmount);
    const Rect filled = PartOf(rect, share);
    const float shrink = std::min(Smaller(filled.Size() / (border.Total() * scale)), 1.f);
    Vec2 size = filled.Size();
    // Shrinks the axis across the fill. If 20 units are filled and both ends need 40, the factor
    // is 0.5 and a bar 40 high becomes 20 high.
    size[share.Size().x < 1 ? kVertical : kHorizontal] *= shrink;

    const std::array<Vec2, 4> at = SliceLines(Around(filled.Center(), size), border, Vec2(scale * shrink));
    painter.SoftenEdgesOf({at.front(), at.back()});
    // A picture cut through its middle has no width left between the inner lines here, so its
    // middle line is what stretches.
    const std::array<Vec2, 4> from = SliceLines(*uv, border, uv->Size() / natural);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            painter.Quad(slice(at), slice(from), shown);
        }
    }
}

}  // namespace tanwick
