#pragma once

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick {
class Animation;
class MeshRenderer;
}  // namespace tanwick

namespace tanwick::game {

class ConnectionBlocker;
class HexTileAnimationHide;
class TileBorder;

/// One tile of the map: locked under fog, then closed, then open for good.
class HexTile final : public HexLayoutable {
public:
    static HexTile& Build(GameObject& object);

    /// Shows or hides the fog at once.
    void Init(bool isLocked);

    bool Open() const { return open; }
    /// Opening turns the tile, raises `OnHexOpen`, asks for an interstitial and lets links pass.
    void SetOpen(bool value);
    /// Opens it without asking for an interstitial: for tiles that are open already when the map is built.
    void RestoreOpen();
    /// An editing aid: whether links pass from the moment the tile is enabled.
    void SetOpenAtInit(bool value) { openAtInit = value; }

    bool Locked() const { return locked; }
    /// Unlocking leaves the fog for `OnUnlockRegion` to lift.
    void SetLocked(bool value);
    /// Lifts the fog, the later the nearer `priority` is to 1.
    void OnUnlockRegion(float priority);

    /// From 1.
    int Sector() const { return sector; }
    void SetSector(int value) { sector = value; }
    /// Whether it may be bought now.
    bool AllowOpen() const { return allowOpen; }
    void SetAllowOpen(bool value) { allowOpen = value; }

    /// Between sectors and along the map's edge.
    game::TileBorder& TileBorder() const { return *tileBorder; }
    game::TileBorder& TileBorderWithOpenTiles() const { return *tileBorderWithOpenTiles; }
    game::TileBorder& SnowTileBorder() const { return *snowTileBorder; }
    /// The foam at its foot, on the edges that face the sea.
    game::TileBorder& Water() const { return *water; }
    bool FogShown() const;

    MaterialPtr SharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);

    void CompleteRotateAnimation();

    Event<> OnHexOpen;

private:
    void OnEnable() override;
    void BeginOpening();
    Task<> LiftFog(float priority);

    MeshRenderer* meshRenderer = nullptr;
    Animation* openTween = nullptr;
    bool openAtInit = false;
    int sector = 1;
    ConnectionBlocker* connectionBlocker = nullptr;
    game::TileBorder* tileBorder = nullptr;
    game::TileBorder* tileBorderWithOpenTiles = nullptr;
    game::TileBorder* snowTileBorder = nullptr;
    game::TileBorder* water = nullptr;
    HexTileAnimationHide* hexTileAnimationHide = nullptr;
    bool open = false;
    bool locked = false;
    bool allowOpen = false;
};

}  // namespace tanwick::game
