/*
 * Compares each tile with its neighbours to decide which edges to show and where props go. The
 * edge updates set every side of every tile to shown or hidden, so they can be repeated as tiles
 * change. The prop updates collect places first, then thin them out and add new objects to the
 * scene on each call.
 */
#include "game/map/borders/map_borders.h"

#include <cstddef>
#include <unordered_set>

#include "engine/core/random.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/scene_manager.h"
#include "game/map/borders/hex_border_config.h"
#include "game/map/tiles/hex_tile.h"
#include "game/map/tiles/tile_border.h"

namespace tanwick::game::MapBorders {
namespace {

/// A prop on a border.
class BorderSnow final : public HexLayoutable {};

const HexTile* TileAt(const Tiles& tiles, Hex hex) {
    const auto* found = tiles.Find(hex);
    return found ? *found : nullptr;
}

/// Each hex beside a tile for which `wanted(tile, the hex's own tile or null)` holds, with the first such tile.
template <class Predicate>
std::vector<PropPlace> FindPlaces(const Tiles& tiles, Predicate wanted) {
    std::vector<PropPlace> places;
    std::unordered_set<Hex> taken;
    for (const auto& [hex, tile] : tiles) {
        for (const Hex beside : hex.Neighbours()) {
            // The hex is marked as taken only after the test passes, so one that is refused for
            // this tile can still be found from another.
            if (wanted(*tile, TileAt(tiles, beside)) && taken.insert(beside).second) places.push_back({beside, tile});
        }
    }
    return places;
}

void PlaceProp(const PropPlace& place, const BaseHexBorderConfig& config, const HexLayout& hexLayout) {
    GameObject& object = AddModel(Scenes().Root(), config.GetRandomWaterSnow()).gameObject();
    auto& prop = object.AddComponent<BorderSnow>();
    // This comes before the position is worked out below, which starts from the prop's own hex.
    prop.SetCubePosition(place.hex);

    Random& random = Random::Shared();
    Transform& transform = object.transform();
    if (config.randomizeRotation) transform.SetRotation(FromEuler({0, random.Range(0.f, 360.f), 0}));
    if (config.randomizeScale) {
        // Multiplies the scale the model came with instead of replacing it.
        transform.SetLocalScale(transform.LocalScale() * random.Range(config.minScaleFactor, config.maxScaleFactor));
    }
    const Vec3 wall = hexLayout.GetTilePosition(*place.tile);
    // At 0.3, with the prop's hex at x = 0 and the tile at x = 10, the prop lands at x = 3. The
    // offset is added afterwards, so the pull does not shrink it.
    const Vec3 leaning = Lerp(hexLayout.GetTilePosition(prop), wall, Clamp01(config.alignmentToWallPercent));
    transform.SetPosition(leaning + config.positionOffset);
}

void PlaceProps(const std::vector<PropPlace>& places, const BaseHexBorderConfig& config, const HexLayout& hexLayout) {
    // Skipping 2 gives a step of 3, which uses places 0, 3, 6 and so on. Neighbours in this list
    // follow the order of the tiles, and need not be side by side on the map.
    const std::size_t step = static_cast<std::size_t>(config.skipTilesCount) + 1;
    for (std::size_t index = 0; index < places.size(); index += step) PlaceProp(places[index], config, hexLayout);
}

}  // namespace

void UpdateBorders(const Tiles& tiles) {
    for (const auto& [hex, tile] : tiles) {
        for (int direction = 0; direction < Hex::kSides; ++direction) {
            const HexTile* neighbour = TileAt(tiles, hex.Neighbor(direction));
            // A border between two sectors shows on the tiles of both, but its snow only on a
            // locked one. The sea counts as the end of a sector.
            const bool sectorEnds = !neighbour || neighbour->Sector() != tile->Sector();
            tile->TileBorder().ShowEdge(direction, sectorEnds);
            tile->SnowTileBorder().ShowEdge(direction, sectorEnds && tile->Locked());
            tile->Water().ShowEdge(direction, !neighbour);
        }
    }
}

void UpdateOpenTilesBorders(const Tiles& tiles) {
    for (const auto& [hex, tile] : tiles) {
        for (int direction = 0; direction < Hex::kSides; ++direction) {
            const HexTile* neighbour = TileAt(tiles, hex.Neighbor(direction));
            // Sides towards the sea stay hidden, even on open tiles.
            tile->TileBorderWithOpenTiles().ShowEdge(direction, neighbour && neighbour->Open() != tile->Open());
        }
    }
}

void UpdateMapBorderSnow(const Tiles& tiles, const BaseHexBorderConfig& config, const HexLayout& hexLayout) {
    PlaceProps(GetTilesWithoutNeighbours(tiles), config, hexLayout);
}

void UpdateMapRegionSnow(const Tiles& tiles, const BaseHexBorderConfig& config, const HexLayout& hexLayout) {
    // The hex found belongs to the sector next door, so the props stand just outside the locked
    // one. Where two locked sectors meet, both sides of the border get props.
    const auto besideLockedSector = [](const HexTile& tile, const HexTile* neighbour) {
        return neighbour && tile.Locked() && neighbour->Sector() != tile.Sector();
    };
    PlaceProps(FindPlaces(tiles, besideLockedSector), config, hexLayout);
}

// The rim tiles use this list too, so the props of the shore stand on the same hexes as the
// shallows.
std::vector<PropPlace> GetTilesWithoutNeighbours(const Tiles& tiles) {
    return FindPlaces(tiles, [](const HexTile&, const HexTile* neighbour) { return neighbour == nullptr; });
}

}  // namespace tanwick::game::MapBorders
