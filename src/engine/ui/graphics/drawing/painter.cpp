/*
 * Turns rectangles in a graphic's own space into clipped, premultiplied triangles in screen
 * pixels. Quad sends the whole rectangle through Piece, which maps its corners with the two axes
 * and the origin and passes the polygon to Append. Append cuts it to a clip rectangle and adds it
 * as a fan of triangles. When soft edges are set, Quad also has Fringe add fading strips. CutHole
 * and SoftenEdgesOf change only what is drawn after them.
 */
#include "engine/ui/graphics/drawing/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/ui/rect_transform.h"

namespace tanwick {
namespace {

using Vertex = Triangles::Vertex;

constexpr float kTolerance = 1e-4f;
constexpr std::array<Vec2, 4> kWholeQuad{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// A convex shape, with room for the corners that cutting adds.
struct Polygon {
    void Add(const Vertex& corner) {
        // Four corners cut by four lines make at most eight, since a line adds no more than one
        // corner to a convex shape.
        if (count < corners.size()) corners[count++] = corner;
    }

    std::array<Vertex, 12> corners;
    std::size_t count = 0;
};

/// Keeps the part whose coordinate on `axis` is at least `limit` (side 1) or at most `limit` (side -1).
void Cut(Polygon& polygon, int axis, float limit, float side) {
    // The copy is needed because the corners are overwritten while they are read.
    const Polygon whole = polygon;
    polygon.count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        // A corner exactly on the line is dropped here, and the crossing of its edge puts it back
        // if the shape reaches inside. A shape that only touches the line vanishes.
        if (fromDepth > 0) polygon.Add(from);
        if ((fromDepth > 0) != (toDepth > 0)) {
            // With depths of 3 and -1 the crossing lies at 3 / 4 of the edge.
            const float t = fromDepth / (fromDepth - toDepth);
            Vertex crossing{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color};
            // Takes out the rounding error of Lerp, so that pieces cut along the same line meet
            // exactly.
            crossing.position[axis] = limit;
            polygon.Add(crossing);
        }
    }
}

void Append(Triangles& triangles, Polygon polygon, const Rect& clip) {
    const auto inside = [&](const Vertex& corner) { return clip.Contains(corner.position); };
    // Shapes wholly inside, or empty, skip the four cuts.
    if (!std::all_of(polygon.corners.begin(), polygon.corners.begin() + polygon.count, inside)) {
        for (const int axis : {0, 1}) {
            Cut(polygon, axis, clip.min[axis], 1);
            Cut(polygon, axis, clip.max[axis], -1);
        }
    }
    if (polygon.count < 3) return;

    const auto first = static_cast<std::uint32_t>(triangles.vertices.size());
    triangles.vertices.insert(triangles.vertices.end(), polygon.corners.begin(),
                              polygon.corners.begin() + polygon.count);
    // All triangles share the first corner, which is right only for convex shapes: five corners
    // give 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 2; i < polygon.count; ++i) {
        triangles.indices.insert(triangles.indices.end(), {first, first + i - 1, first + i});
    }
}

/// What is left of `whole`: below, above, left and right of the hole.
std::array<Rect, 4> AroundHole(const Rect& whole, const Rect& hole) {
    // The hole's corners may come in either order. Clamping makes a hole outside `whole` collapse
    // onto its border, so the four parts still cover all of it. In a `whole` of 0 to 100, a hole
    // from (20, 30) to (40, 60) leaves full-width bands below 30 and above 60, and between them x
    // from 0 to 20 and from 40 to 100.
    const Vec2 low = glm::clamp(glm::min(hole.min, hole.max), whole.min, whole.max);
    const Vec2 high = glm::clamp(glm::max(hole.min, hole.max), whole.min, whole.max);
    return {{{whole.min, {whole.max.x, low.y}},
             {{whole.min.x, high.y}, whole.max},
             {{whole.min.x, low.y}, {low.x, high.y}},
             {{high.x, low.y}, {whole.max.x, high.y}}}};
}

Triangles::Rgba Premultiplied(Color color, float opacity) {
    const float alpha = Clamp01(color.a) * opacity;
    const auto byte = [alpha](float channel) {
        // Clamped before the cast, as a channel above 1 would not fit a byte. Orange (1, 0.5, 0)
        // at alpha 0.5 becomes 128, 64, 0, 128.
        return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// The nearest scale that is a whole number of half octaves from `rest`.
float InSteps(float scale, float rest) {
    // With a rest of 2, a scale of 2.1 is 0.14 half octaves away and gives 2, while 3 is 1.17 away
    // and gives 2.83. `rest` must be above 0.
    return rest * std::exp2(std::round(2 * std::log2(scale / rest)) / 2);
}

}  // namespace

// Only the x and y of the matrix columns are kept, so depth and perspective have no effect. The
// longer axis decides the resolution, so a graphic squeezed in one direction stays sharp in the
// other.
Painter::Painter(Triangles& triangles, Atlas& atlas, const Mat4& toScreen, const PaintScope& scope)
    : triangles(triangles),
      atlas(atlas),
      scope(scope),
      origin(toScreen[3]),
      xAxis(toScreen[0]),
      yAxis(toScreen[1]),
      pixelsPerUnit(InSteps(std::max(glm::length(xAxis), glm::length(yAxis)), scope.canvasScale)) {}

bool Painter::Sees(const Rect& rect) const {
    const Vec2 center = ToScreen(rect.Center());
    // Half the size of the upright box around the turned rectangle. The box is larger than the
    // rectangle, so a turned one just outside the clip may still count as seen.
    const Vec2 reach = (glm::abs(xAxis * rect.Size().x) + glm::abs(yAxis * rect.Size().y)) / 2.f;
    const Vec2 shared = glm::min(center + reach, scope.clip.max) - glm::max(center - reach, scope.clip.min);
    return shared.x > 0 && shared.y > 0;
}

float Painter::OnPixelRow(float y) const {
    if (std::abs(xAxis.y) > kTolerance || std::abs(yAxis.y - scope.canvasScale) > kTolerance) return y;
    // With the origin at 10.3 and a scale of 2, a `y` of 5 lands on 20.3, is rounded to 20 and
    // comes back as 4.85.
    return (std::round(origin.y + yAxis.y * y) - origin.y) / yAxis.y;
}

void Painter::SoftenEdgesOf(const Rect& rect) {
    // A quarter turn leaves one part of the axis at 0, so edges along the pixel grid stay hard.
    // The length of `yAxis` is checked because Fringe normalizes it.
    const bool turned = std::abs(xAxis.x) > kTolerance && std::abs(xAxis.y) > kTolerance;
    if (turned && glm::length(yAxis) > kTolerance) softEdges = rect;
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    Piece(kWholeQuad, rect, uv, color);
    if (softEdges) Fringe(rect, uv, color);
}

// Along each soft edge, a strip one pixel wide that fades outward.
void Painter::Fringe(const Rect& rect, const Rect& uv, Color color) {
    const Triangles::Rgba bytes = Premultiplied(color, scope.opacity);
    for (std::size_t edge = 0; edge < kWholeQuad.size(); ++edge) {
        const Vec2 from = kWholeQuad[edge];
        const Vec2 to = kWholeQuad[(edge + 1) % kWholeQuad.size()];
        const Axis across = from.x == to.x ? kHorizontal : kVertical;
        // Skips edges inside the soft rectangle, where neighbouring quads meet and a strip would
        // show as a seam. The exact comparison relies on PointIn being exact at 0 and 1.
        if (PointIn(rect, from)[across] != PointIn(*softEdges, from)[across]) continue;

        // The last factor is -1 on the min side and 1 on the max side.
        const Vec2 outward = glm::normalize(across == kHorizontal ? xAxis : yAxis) * (2 * from[across] - 1);
        const Vertex first = Corner(from, rect, uv, bytes);
        const Vertex second = Corner(to, rect, uv, bytes);
        // The outer corners get no colour and so hold four zeros, which is fully transparent when
        // premultiplied.
        const Vertex third{second.position + outward, second.uv};
        const Vertex fourth{first.position + outward, first.uv};
        Append(triangles, {{first, second, third, fourth}, 4}, scope.clip);
    }
}

Vertex Painter::Corner(Vec2 share, const Rect& rect, const Rect& uv, Triangles::Rgba color) const {
    return {ToScreen(PointIn(rect, share)), PointIn(uv, share), color};
}

void Painter::Piece(std::span<const Vec2> corners, const Rect& rect, const Rect& uv, Color color) {
    const Triangles::Rgba bytes = Premultiplied(color, scope.opacity);
    // Without alpha the premultiplied channels are 0 too, so nothing would show.
    if (bytes[3] == 0) return;

    Polygon polygon;
    for (const Vec2 corner : corners) polygon.Add(Corner(corner, rect, uv, bytes));
    if (!hole) return Append(triangles, polygon, scope.clip);
    // The parts do not overlap, so a translucent shape is not blended twice.
    for (const Rect& part : AroundHole(scope.clip, *hole)) Append(triangles, polygon, part);
}

}  // namespace tanwick
