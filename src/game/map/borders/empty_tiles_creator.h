#pragma once

#include <utility>

#include "engine/scene/game_object.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick::game {

class HexTile;
class Map;

/// Lays a ring of shallows around the map and into its holes. It also holds the template of the map's own tiles.
class EmptyTilesCreator final : public Component {
public:
    /// The object must lie under the hex layout, which is what puts the rim tiles in their places.
    static EmptyTilesCreator& Build(GameObject& object);

    EmptyTilesCreator(Template<HexLayoutable> tileTemplate, Template<HexTile> notEmptyTileTemplate, GameObject& parent)
        : tileTemplate(std::move(tileTemplate)),
          notEmptyTileTemplate(std::move(notEmptyTileTemplate)),
          parent(parent) {}

    const Template<HexLayoutable>& TileTemplate() const { return tileTemplate; }
    const Template<HexTile>& NotEmptyTileTemplate() const { return notEmptyTileTemplate; }

    void Create();

private:
    Inject<Map> map;
    Template<HexLayoutable> tileTemplate;
    Template<HexTile> notEmptyTileTemplate;
    GameObject& parent;
};

}  // namespace tanwick::game
