/*
 * Converts between cube and offset coordinates by adding or subtracting the same shift, so each
 * pair of functions undoes the other.
 */
#include "game/map/hex/grid_coords.h"

#include <stdexcept>

namespace tanwick::game {
namespace {

/// How far the column or row with this number is pushed along.
int Shift(int offset, int line) {
    if (offset != OffsetCoord::EVEN && offset != OffsetCoord::ODD) {
        throw std::invalid_argument("offset must be EVEN (+1) or ODD (-1)");
    }
    // The sum is even, so negatives divide exactly too: with ODD, 3 gives 1 and -3 gives -2.
    return (line + offset * (line & 1)) / 2;
}

}  // namespace

OffsetCoord OffsetCoord::QoffsetFromCube(int offset, Hex h) {
    return {h.q, h.r + Shift(offset, h.q)};
}

Hex OffsetCoord::QoffsetToCube(int offset, OffsetCoord h) {
    return {h.col, h.row - Shift(offset, h.col)};
}

OffsetCoord OffsetCoord::RoffsetFromCube(int offset, Hex h) {
    return {h.q + Shift(offset, h.r), h.r};
}

Hex OffsetCoord::RoffsetToCube(int offset, OffsetCoord h) {
    return {h.col - Shift(offset, h.row), h.row};
}

}  // namespace tanwick::game
