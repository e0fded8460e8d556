#pragma once

#include <array>
#include <numbers>

#include "game/map/hex/hex.h"

namespace tanwick::game {

/// The matrix from hexes to the plane (f), its inverse (b), and the angle of corner 0 in sixths of a turn.
struct Orientation {
    double f0, f1, f2, f3;
    double b0, b1, b2, b3;
    double start_angle;
};

/// Converts between hexes and the ground. The plane's x is the world's x and its y is the world's z;
/// the functions that end in 3 answer world points at height 0.
struct Layout {
    static constexpr double kRoot3 = std::numbers::sqrt3;
    static constexpr Orientation pointy{kRoot3, kRoot3 / 2, 0, 3.0 / 2, kRoot3 / 3, -1.0 / 3, 0, 2.0 / 3, 0.5};
    static constexpr Orientation flat{3.0 / 2, 0, kRoot3 / 2, kRoot3, 2.0 / 3, 0, -1.0 / 3, kRoot3 / 3, 0};

    Vec2 HexToPixel(Hex hex) const { return HexToPixel(FractionalHex(hex.q, hex.r)); }
    Vec2 HexToPixel(FractionalHex hex) const;
    Vec3 HexToPixel3(Hex hex) const { return HexToPixel3(FractionalHex(hex.q, hex.r)); }
    Vec3 HexToPixel3(FractionalHex hex) const;

    FractionalHex PixelToHex(Vec2 point) const;
    FractionalHex PixelToHex(Vec3 point) const { return PixelToHex(Vec2(point.x, point.z)); }

    /// From the centre of a hex. The corners run clockwise, seen from above.
    Vec2 HexCornerOffset(int corner) const;
    std::array<Vec2, Hex::kSides> PolygonCorners(Hex hex) const;
    std::array<Vec3, Hex::kSides> PolygonCorners3(Hex hex) const;

    Orientation orientation = pointy;
    Vec2 size{1, 1};
    Vec2 origin{0, 0};
};

}  // namespace tanwick::game
