#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace tanwick::game {

/// A place on the grid in cube coordinates, with q + r + s = 0. Its saved form is the pair (q, r).
struct Hex {
    static constexpr int kSides = 6;

    /// The index is also the edge of a tile; the opposite of direction i is (i + 3) % 6.
    static const std::array<Hex, kSides> directions;
    static const std::array<Hex, kSides> diagonals;

    constexpr Hex() = default;
    constexpr Hex(int q, int r) : q(q), r(r), s(-q - r) {}
    /// Throws unless the three add up to 0.
    Hex(int q, int r, int s);

    // A hex and its saved form stand for each other everywhere.
    Hex(Vec2Int position) : Hex(position.x, position.y) {}
    operator Vec2Int() const { return {q, r}; }

    static Hex Direction(int direction) { return directions.at(direction); }

    Hex Add(Hex b) const { return {q + b.q, r + b.r, s + b.s}; }
    Hex Subtract(Hex b) const { return {q - b.q, r - b.r, s - b.s}; }
    Hex Scale(int k) const { return {q * k, r * k, s * k}; }
    Hex RotateLeft() const { return {-s, -q, -r}; }
    Hex RotateRight() const { return {-r, -s, -q}; }

    Hex Neighbor(int direction) const { return Add(Direction(direction)); }
    Hex DiagonalNeighbor(int direction) const { return Add(diagonals.at(direction)); }
    /// In the order of `directions`.
    std::array<Hex, kSides> Neighbours() const;

    int Length() const;
    int Distance(Hex b) const { return Subtract(b).Length(); }

    bool operator==(const Hex&) const = default;

    int q = 0;
    int r = 0;
    int s = 0;
};

/// A point anywhere on the grid, also between the centres of hexes.
struct FractionalHex {
    FractionalHex() = default;
    FractionalHex(double q, double r) : q(q), r(r), s(-q - r) {}
    /// Throws unless the sum of the three rounds to 0.
    FractionalHex(double q, double r, double s);

    /// The nearest hex. Halves go to the even number.
    Hex HexRound() const;
    FractionalHex HexLerp(FractionalHex b, double t) const;
    /// The hexes on the straight line, `a` first and `b` last.
    static std::vector<Hex> HexLinedraw(Hex a, Hex b);

    double q = 0;
    double r = 0;
    double s = 0;
};

}  // namespace tanwick::game

template <>
struct std::hash<tanwick::game::Hex> {
    std::size_t operator()(const tanwick::game::Hex& hex) const noexcept {
        const std::uint64_t high = static_cast<std::uint32_t>(hex.q);
        return std::hash<std::uint64_t>{}(high << 32 | static_cast<std::uint32_t>(hex.r));
    }
};
