/*
 * Declares the component that pairs tiles with price labels and takes part in a hand-driven
 * lifecycle through Initialize, Tick and Dispose. A map leads from a tile to its label, and a pool
 * of labels stands beside it.
 */
#pragma once

#include "engine/core/object_pool.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/foundation/lifecycle.h"
#include "game/hud/labels/prices/tile_price_ui.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class MapSectors;
class WorldSpaceUI;

/// Keeps exactly one price over every tile that may be bought.
class TilesPricesUI final : public Component,
                            public IManuallyInitializable,
                            public IManuallyTickable,
                            public IManuallyDisposable {
public:
    static TilesPricesUI& Build(GameObject& object);
    TilesPricesUI();

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    /// Does nothing for a tile without a price.
    void BlinkColorPrice(const HexTile& hexTile);

private:
    void UpdateUis();
    TilePriceUI& InstantiateTile(HexTile& tile);

    Inject<WorldSpaceUI> worldSpaceUI;
    Inject<Map> map;
    Inject<MapSectors> mapSectors;
    Inject<Container> instantiator;
    // Keyed by the tile's address, so two tiles with equal contents are still separate entries.
    OrderedMap<const HexTile*, TilePriceUI*> uis;
    ObjectPool<TilePriceUI> pool;
};

}  // namespace tanwick::game
