/*
 * Does the grid arithmetic that needs more than a line: checked construction, distance, rounding
 * and lines. Lines interpolate between two hexes in fractional coordinates and round each sample
 * back to a hex.
 */
#include "game/map/hex/hex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tanwick::game {
namespace {

void RequireZeroSum(int sum) {
    if (sum != 0) throw std::invalid_argument("q + r + s must be 0");
}

/// Keeps a line that runs along the edge between two hexes on one side of it.
FractionalHex Nudged(Hex hex) {
    return {hex.q + 1e-06, hex.r + 1e-06, hex.s - 2e-06};
}

}  // namespace

// constinit guarantees that both tables are filled before any dynamic initialisation runs.
constinit const std::array<Hex, Hex::kSides> Hex::directions{{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};
constinit const std::array<Hex, Hex::kSides> Hex::diagonals{{{2, -1}, {1, -2}, {-1, -1}, {-2, 1}, {-1, 2}, {1, 1}}};

Hex::Hex(int q, int r, int s) : q(q), r(r), s(s) {
    RequireZeroSum(q + r + s);
}

std::array<Hex, Hex::kSides> Hex::Neighbours() const {
    std::array<Hex, kSides> neighbours;
    for (int direction = 0; direction < kSides; ++direction) neighbours[direction] = Neighbor(direction);
    return neighbours;
}

int Hex::Length() const {
    return (std::abs(q) + std::abs(r) + std::abs(s)) / 2;
}

FractionalHex::FractionalHex(double q, double r, double s) : q(q), r(r), s(s) {
    RequireZeroSum(RoundToInt(q + r + s));
}

Hex FractionalHex::HexRound() const {
    const int roundQ = RoundToInt(q);
    const int roundR = RoundToInt(r);
    const int roundS = RoundToInt(s);
    const double errorQ = std::abs(roundQ - q);
    const double errorR = std::abs(roundR - r);
    const double errorS = std::abs(roundS - s);

    // Rounding each part alone can break the zero sum, so the part with the largest error is
    // recomputed from the others. For (0.4, 0.4, -0.8) the rounded parts are 0, 0, -1; r gives way
    // and the result is (0, 1, -1).
    if (errorQ > errorR && errorQ > errorS) return {-roundR - roundS, roundR, roundS};
    if (errorR > errorS) return {roundQ, -roundQ - roundS, roundS};
    return {roundQ, roundR, -roundQ - roundR};
}

FractionalHex FractionalHex::HexLerp(FractionalHex b, double t) const {
    return {q * (1 - t) + b.q * t, r * (1 - t) + b.r * t, s * (1 - t) + b.s * t};
}

std::vector<Hex> FractionalHex::HexLinedraw(Hex a, Hex b) {
    const int distance = a.Distance(b);
    // For equal ends the distance is 0; the minimum of 1 avoids dividing by it, and the line holds
    // one hex.
    const double step = 1.0 / std::max(distance, 1);
    std::vector<Hex> line;
    for (int i = 0; i <= distance; ++i) line.push_back(Nudged(a).HexLerp(Nudged(b), step * i).HexRound());
    return line;
}

}  // namespace tanwick::game
