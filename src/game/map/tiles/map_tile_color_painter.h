#pragma once

#include "engine/core/owner.h"
#include "engine/render/material.h"
#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class HexTile;
class LevelSectorInfoProvider;
class Map;
class MaterialsSettings;

/// Fades each tile to the colour of its state and sector.
class MapTileColorPainter final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    MapTileColorPainter(Map& map, LevelSectorInfoProvider& levelSectorInfoProvider,
                        const MaterialsSettings& materialsSettings)
        : map(map), levelSectorInfoProvider(levelSectorInfoProvider), materialsSettings(materialsSettings) {}

    void Initialize() override;
    void Dispose() override;

    void SetTileMaterial(HexTile& tile);
    /// Where a state has several colours, each call draws one.
    MaterialPtr GetTileMaterial(const HexTile& tile) const;
    /// Takes half a second. Of two fades on one tile, the one that ends last decides.
    Task<> DoColorFade(HexTile& tile, MaterialPtr targetMaterial);

private:
    Map& map;
    LevelSectorInfoProvider& levelSectorInfoProvider;
    const MaterialsSettings& materialsSettings;
};

}  // namespace tanwick::game
