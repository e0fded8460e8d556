#pragma once

#include <vector>

#include "content/levels/outline.h"
#include "engine/core/ordered_map.h"
#include "game/map/hex/hex.h"

namespace tanwick::content {

using game::Hex;

/// The sector of each tile.
using Land = OrderedMap<Hex, int>;

/// Where the middle of a hex lies on the ground, in the world's units.
Vec2 GroundPoint(Hex hex);

/// Scales the outline's drawing to its number of tiles and divides it. Each sector is in one piece and touches an
/// earlier one.
Land MakeLand(const Outline& outline);

std::vector<Hex> TilesOf(const Land& land, int sector);

}  // namespace tanwick::content
