/*
 * Builds solids as stacks of rings, from the bottom up, and skins them with faces. Rings of one
 * solid have equally many corners in the same order, so corner i of one level joins corner i of
 * the next. Points and ridges are rings whose corners coincide; Mesh::AddFace drops the repeated
 * corners and the faces without area that result.
 */
#include "engine/render/models/solid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace tanwick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Corners in x and z, anticlockwise seen from above.
using Outline = std::vector<Vec2>;

/// The first corner is `offset` sides from the front.
Outline Polygon(int sides, float offset) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // Angle 0 looks along -z, the front. With offset 0 a corner lies there; with 0.5 the
        // middle of a side does.
        const float angle = (static_cast<float>(i) + offset) * 2 * kPi / static_cast<float>(sides);
        outline.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return outline;
}

std::vector<Vec3> Ring(const Outline& outline, Vec2 radii, float height) {
    std::vector<Vec3> ring;
    for (const Vec2 corner : outline) ring.emplace_back(corner.x * radii.x, height, corner.y * radii.y);
    return ring;
}

// Size 2 by 1 by 2 with bevel 0.1 gives half-widths 1 at height 0, 1 at 0.9 and 0.9 at 1. A bevel
// that is too large is held at zero height or width.
Solid Extrude(const Outline& outline, Vec3 size, Vec2 taper, float bevel) {
    const Vec2 foot = Vec2(size.x, size.z) * 0.5f;
    const Vec2 top = foot * taper;
    Solid solid{{Ring(outline, foot, 0)}};
    if (bevel > 0) solid.rings.push_back(Ring(outline, top, std::max(size.y - bevel, 0.f)));
    solid.rings.push_back(Ring(outline, glm::max(top - bevel, 0.f), size.y));
    return solid;
}

/// From a latitude up to the pole.
Solid Round(Vec3 radii, int sides, float latitude, int bands) {
    const Outline outline = Polygon(sides, 0.5f);
    Solid solid;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Lerp(latitude, kPi / 2, static_cast<float>(band) / static_cast<float>(bands));
        // The cosine of a rounded quarter turn is not exactly 0. Snapping it makes the corners at
        // the pole equal, which the exact comparison in AddFace needs.
        const float width = std::cos(angle) < 1e-4f ? 0 : std::cos(angle);
        solid.rings.push_back(Ring(outline, Vec2(radii.x, radii.z) * width, radii.y * std::sin(angle)));
    }
    return solid;
}

}  // namespace

Solid Solid::Box(Vec3 size, Vec2 taper, float bevel) {
    // Same order and starting corner as a four-sided Polygon with offset 0.5; another direction
    // would turn the faces inside out.
    return Extrude({{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}, size, taper, bevel);
}

Solid Solid::Prism(Vec3 size, int sides, Vec2 taper, float bevel) {
    // The size measures the circle through the corners, so the width between flat sides is
    // smaller.
    return Extrude(Polygon(sides, 0.5f), size, taper, bevel);
}

Solid Solid::Hex(float radius, float height, Vec2 taper, float bevel) {
    // Extrude halves the widths it is given, hence the doubled radius.
    return Extrude(Polygon(6, 0), {2 * radius, height, 2 * radius}, taper, bevel);
}

Solid Solid::Ball(Vec3 size, int sides) {
    // Eight sides give four bands of 45 degrees from pole to pole.
    return Round(size * 0.5f, sides, -kPi / 2, std::max(sides / 2, 2));
}

Solid Solid::Dome(Vec3 size, int sides) {
    // The height is not halved, as only the upper half of the ball is made.
    return Round({size.x / 2, size.y, size.z / 2}, sides, 0, std::max(sides / 4, 2));
}

void Solid::AddTo(Mesh& mesh, const Mat4& placement, Swatch sides, Swatch ends) const {
    // A mirroring placement reverses the direction of the corners, so they are put back to keep
    // each face clockwise from outside.
    const bool mirrored = glm::determinant(placement) < 0;
    const auto addFace = [&](std::vector<Vec3> corners, Swatch swatch) {
        for (Vec3& corner : corners) corner = Vec3(placement * Vec4(corner, 1));
        if (mirrored) std::ranges::reverse(corners);
        mesh.AddFace(corners, swatch);
    };

    // The top is reversed and the bottom is not, because they are seen from opposite sides.
    addFace({rings.back().rbegin(), rings.back().rend()}, ends);
    for (std::size_t level = rings.size() - 1; level > 0; --level) {
        const auto& lower = rings[level - 1];
        const auto& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            addFace({lower[i], upper[i], upper[next], lower[next]}, sides);
        }
    }
    // With no height and no taper or bevel both ends coincide, so only the upper face is kept.
    const bool isSheet = rings.front() == rings.back();
    if (!isSheet) addFace(rings.front(), ends);
}

}  // namespace tanwick
