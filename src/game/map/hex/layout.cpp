/*
 * Maps hexes to the plane with the orientation's matrix, then size, then origin, and maps points
 * back in reverse order. Corners are offsets added to a hex's centre.
 */
#include "game/map/hex/layout.h"

#include <algorithm>
#include <cmath>

namespace tanwick::game {
namespace {

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

}  // namespace

Vec2 Layout::HexToPixel(FractionalHex hex) const {
    // With the default layout, hex (1, 2) gives x = 1.732 + 2 * 0.866 = 3.464 and y = 2 * 1.5 = 3.
    const double x = (orientation.f0 * hex.q + orientation.f1 * hex.r) * size.x + origin.x;
    const double y = (orientation.f2 * hex.q + orientation.f3 * hex.r) * size.y + origin.y;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec3 Layout::HexToPixel3(FractionalHex hex) const {
    return OnGround(HexToPixel(hex));
}

FractionalHex Layout::PixelToHex(Vec2 point) const {
    // Neither part of size may be 0. The result is fractional; HexRound turns it into a hex.
    const Vec2 p = (point - origin) / size;
    return {orientation.b0 * p.x + orientation.b1 * p.y, orientation.b2 * p.x + orientation.b3 * p.y};
}

Vec2 Layout::HexCornerOffset(int corner) const {
    // For pointy hexes corner 0 lies at 30 degrees and corner 1 at -30.
    const double angle = 2 * std::numbers::pi * (orientation.start_angle - corner) / Hex::kSides;
    return {static_cast<float>(size.x * std::cos(angle)), static_cast<float>(size.y * std::sin(angle))};
}

std::array<Vec2, Hex::kSides> Layout::PolygonCorners(Hex hex) const {
    std::array<Vec2, Hex::kSides> corners;
    for (int corner = 0; corner < Hex::kSides; ++corner) corners[corner] = HexToPixel(hex) + HexCornerOffset(corner);
    return corners;
}

std::array<Vec3, Hex::kSides> Layout::PolygonCorners3(Hex hex) const {
    std::array<Vec3, Hex::kSides> corners;
    std::ranges::transform(PolygonCorners(hex), corners.begin(), OnGround);
    return corners;
}

}  // namespace tanwick::game
