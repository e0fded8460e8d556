#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "game/map/hex/hex.h"

namespace tanwick::game {

struct BaseHexBorderConfig;
class HexLayout;
class HexTile;

/// The outlines and the decoration of a map, worked out from its tiles alone.
namespace MapBorders {

using Tiles = OrderedMap<Hex, HexTile*>;

/// A hex for a prop, and the tile beside it that the prop leans towards.
struct PropPlace {
    Hex hex;
    const HexTile* tile = nullptr;
};

/// The edges between sectors and towards the sea, and the snow on those of locked tiles.
void UpdateBorders(const Tiles& tiles);
/// The outline of the open area, on the tiles of both of its sides.
void UpdateOpenTilesBorders(const Tiles& tiles);

/// Scatters props along the shore.
void UpdateMapBorderSnow(const Tiles& tiles, const BaseHexBorderConfig& config, const HexLayout& hexLayout);
/// Scatters props around the sectors that are locked now. They stay when those are unlocked.
void UpdateMapRegionSnow(const Tiles& tiles, const BaseHexBorderConfig& config, const HexLayout& hexLayout);

/// Every hex beside the map, once, with the first tile that borders it.
std::vector<PropPlace> GetTilesWithoutNeighbours(const Tiles& tiles);

}  // namespace MapBorders
}  // namespace tanwick::game
