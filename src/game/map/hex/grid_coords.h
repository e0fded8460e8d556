#pragma once

#include "game/map/hex/hex.h"

namespace tanwick::game {

/// Columns and rows, where every other column (Q) or row (R) is pushed by half a hex.
/// `offset` says which ones, and is `EVEN` or `ODD`.
struct OffsetCoord {
    static constexpr int EVEN = 1;
    static constexpr int ODD = -1;

    static OffsetCoord QoffsetFromCube(int offset, Hex h);
    static Hex QoffsetToCube(int offset, OffsetCoord h);
    static OffsetCoord RoffsetFromCube(int offset, Hex h);
    static Hex RoffsetToCube(int offset, OffsetCoord h);

    bool operator==(const OffsetCoord&) const = default;

    int col = 0;
    int row = 0;
};

/// Columns and rows, where the rows (Q) or the columns (R) count in half hexes.
struct DoubledCoord {
    static DoubledCoord QdoubledFromCube(Hex h) { return {h.q, 2 * h.r + h.q}; }
    Hex QdoubledToCube() const { return {col, (row - col) / 2}; }
    static DoubledCoord RdoubledFromCube(Hex h) { return {2 * h.q + h.r, h.r}; }
    Hex RdoubledToCube() const { return {(col - row) / 2, row}; }

    bool operator==(const DoubledCoord&) const = default;

    int col = 0;
    int row = 0;
};

}  // namespace tanwick::game
