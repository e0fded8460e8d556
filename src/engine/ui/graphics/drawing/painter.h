#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tanwick {

class Atlas;

/// What the interface looks like in one frame, from back to front, textured from the atlas.
struct Triangles {
    /// Premultiplied.
    using Rgba = std::array<std::uint8_t, 4>;

    struct Vertex {
        /// In screen pixels.
        Vec2 position;
        Vec2 uv;
        Rgba color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// How bright a colour is to the eye.
inline float Luminance(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

/// The point that lies at `share` of the way from `rect.min` to `rect.max`. It is exact at 0 and 1, so that
/// quads which share an edge leave no crack.
inline Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min * (1.f - share) + rect.max * share;
}

/// What a graphic takes over from the objects above it.
struct PaintScope {
    /// In screen pixels.
    Rect clip;
    float opacity = 1;
    /// The pixels to a unit of its canvas.
    float canvasScale = 1;
};

/// Turns the shapes of one graphic, given in its own space, into triangles on the screen. Masks are applied by
/// cutting the shapes, so they cost no draw call.
class Painter {
public:
    Painter(Triangles& triangles, Atlas& atlas, const Mat4& toScreen, const PaintScope& scope);

    Atlas& Pictures() const { return atlas; }
    /// For choosing how fine a picture must be. A press or a punch leaves it as it is at rest.
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// False when nothing inside `rect` could be seen.
    bool Sees(const Rect& rect) const;
    /// The nearest height that falls between two rows of pixels. A graphic that is turned or scaled gets `y` back,
    /// so that it moves smoothly.
    float OnPixelRow(float y) const;

    /// Leaves out of all that follows a rectangle given in screen pixels.
    void CutHole(const Rect& screenRect) { hole = screenRect; }
    /// If the graphic is turned, the quads that follow are anti-aliased where they end on an edge of `rect`.
    void SoftenEdgesOf(const Rect& rect);

    void Quad(const Rect& rect, const Rect& uv, Color color);
    /// A piece of that quad: a convex shape of at most four corners, which run from (0, 0) to (1, 1) across it.
    void Piece(std::span<const Vec2> corners, const Rect& rect, const Rect& uv, Color color);

private:
    void Fringe(const Rect& rect, const Rect& uv, Color color);
    Triangles::Vertex Corner(Vec2 share, const Rect& rect, const Rect& uv, Triangles::Rgba color) const;
    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }

    Triangles& triangles;
    Atlas& atlas;
    PaintScope scope;
    Vec2 origin;
    Vec2 xAxis;
    Vec2 yAxis;
    float pixelsPerUnit;
    std::optional<Rect> hole;
    std::optional<Rect> softEdges;
};

}  // namespace tanwick
