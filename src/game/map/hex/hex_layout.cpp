/*
 * Places objects at the ground position of their hex, replacing their whole world position, so any
 * earlier height is lost.
 */
#include "game/map/hex/hex_layout.h"

#include "engine/scene/game_object.h"

namespace tanwick::game {

void HexLayout::SetTilePosition(const IHexLayoutable& tile) const {
    tile.transform().SetPosition(GetTilePosition(tile));
}

void HexLayout::LayoutChildren() const {
    for (const auto* tile : gameObject().GetComponentsInChildren<IHexLayoutable>(Search::IncludeInactive)) {
        SetTilePosition(*tile);
    }
}

}  // namespace tanwick::game
