/*
 * Surrounds the map with shallows by placing a copy of the rim template on each hex that touches a
 * tile but holds none. `Build` supplies the templates, and `Create` needs the map's tiles to be
 * there already.
 */
#include "game/map/borders/empty_tiles_creator.h"

#include "engine/render/models/model_view.h"
#include "game/map/borders/map_borders.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

HexLayoutable& BuildRimTile(GameObject& object) {
    object.SetName("Rim Tile");
    AddModel(object, "shallows");
    return object.AddComponent<HexLayoutable>();
}

}  // namespace

EmptyTilesCreator& EmptyTilesCreator::Build(GameObject& object) {
    object.SetName("Rim");
    // The object is also passed as the parent of the rim tiles.
    return object.AddComponent<EmptyTilesCreator>(BuildRimTile, HexTile::Build, object);
}

void EmptyTilesCreator::Create() {
    for (const MapBorders::PropPlace& place : MapBorders::GetTilesWithoutNeighbours(map->Tiles())) {
        Instantiate(tileTemplate, parent).SetCubePosition(place.hex);
    }
}

}  // namespace tanwick::game
