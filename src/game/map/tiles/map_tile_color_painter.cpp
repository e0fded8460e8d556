/*
 * Chooses a material from a tile's state and fades the tile to its colour. The map's Opened event
 * leads to SetTileMaterial, which picks the material and starts DoColorFade without waiting for
 * it.
 */
#include "game/map/tiles/map_tile_color_painter.h"

#include "engine/async/waits.h"
#include "game/foundation/settings/materials_settings.h"
#include "game/foundation/settings/sectors_settings.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

void MapTileColorPainter::Initialize() {
    map.Opened.Subscribe(this, [this](Hex hex) { SetTileMaterial(map.GetHexTile(hex)); });
}

void MapTileColorPainter::Dispose() {
    map.Opened.Unsubscribe(this);
}

void MapTileColorPainter::SetTileMaterial(HexTile& tile) {
    DoColorFade(tile, GetTileMaterial(tile));
}

MaterialPtr MapTileColorPainter::GetTileMaterial(const HexTile& tile) const {
    // Locked is tested before open, so a tile that is both gets the locked material. Sector data
    // is looked up for open, unlocked tiles only.
    if (tile.Locked()) return materialsSettings.lockedTileMaterial;
    if (!tile.Open()) return materialsSettings.RandomClosedTileMaterial();
    const SectorData& sector = levelSectorInfoProvider.SectorsSettings().GetData(tile.Sector());
    const bool underBuilding = map.ContainsBuilding(tile.CubePosition(), true);
    return underBuilding ? sector.OpenUnderBuildingMaterial() : sector.RandomOpenMaterial();
}

Task<> MapTileColorPainter::DoColorFade(HexTile& tile, MaterialPtr targetMaterial) {
    constexpr float kFadesPerSecond = 2;
    // The tile may be destroyed between frames, so after each wait it is reached through this
    // reference and not through the parameter.
    const Ref<HexTile> fading = tile;
    const Color start = tile.SharedMaterial()->MainColor();
    // A copy, because the fade rewrites the colour and would otherwise tint the material that
    // other tiles draw from.
    tile.SetSharedMaterial(targetMaterial->Copy());
    // Or the frame that is drawn before the first step would flash the final colour.
    tile.SharedMaterial()->SetMainColor(start);

    for (float progress = 0; progress <= 1;) {
        co_await NextFrame();
        if (!fading) co_return;
        // Frames of 0.2 s give 0.4, 0.8 and 1.2; the last is past 1 and writes the exact target
        // colour.
        progress += kFadesPerSecond * Time::Delta();
        const Color target = targetMaterial->MainColor();
        fading->SharedMaterial()->SetMainColor(progress < 1 ? Lerp(start, target, progress) : target);
    }
}

}  // namespace tanwick::game
