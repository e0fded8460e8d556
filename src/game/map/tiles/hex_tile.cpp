/*
 * Builds the tile object and carries it from locked to closed to open. SetOpen and RestoreOpen
 * share BeginOpening, which starts the turn and raises the event; only SetOpen asks for an ad. The
 * surf is hidden while the slab turns and comes back when the clip calls CompleteRotateAnimation.
 * Fog runs apart from this: Init switches it at once, while OnUnlockRegion plays its animation
 * first and then switches it off.
 */
#include "game/map/tiles/hex_tile.h"

#include <utility>

#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/game_object.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/settings/materials_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/map/connection_blocker.h"
#include "game/map/tiles/hex_tile_animation_hide.h"
#include "game/map/tiles/tile_border.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"

namespace tanwick::game {
namespace {

/// A somersault towards the viewer. The slab shrinks meanwhile, to clear its neighbours.
Clip OpeningTurn(HexTile& tile, Transform& slab) {
    Clip turn(0.55s);
    // Keys are fractions of the clip, so 0.82 falls at about 0.45 s. The pitch overshoots to -368
    // and settles on -360, the same pose as 0, so the slab ends as it began.
    turn.Track({{0, 0}, {0.12f, -20}, {0.55f, -290}, {0.82f, -368}, {1, -360}},
               [&slab](float pitch) { slab.SetLocalEulerAngles({pitch, 0, 0}); });
    turn.Track({{0, 1}, {0.3f, 0.72f}, {0.82f, 1.04f}, {1, 1}}, [&slab](float scale) { slab.SetLocalScale(scale); });
    turn.At(1, [&tile] { tile.CompleteRotateAnimation(); });
    return turn;
}

}  // namespace

HexTile& HexTile::Build(GameObject& object) {
    object.SetName("Tile");
    auto& tile = object.AddComponent<HexTile>();
    tile.meshRenderer = &AddModel(object, "tile", Settings<MaterialsSettings>().lockedTileMaterial).Body();

    GameObject& slab = tile.meshRenderer->gameObject();
    tile.openTween = &slab.AddComponent<Animation>(OpeningTurn(tile, slab.transform()));
    // These three borders sit on the slab and therefore turn and shrink with it. The water below
    // is a child of the tile itself and would stay flat, which is why it is hidden during the
    // turn.
    tile.tileBorder = &slab.AddComponent<game::TileBorder>("edge_sector");
    tile.tileBorderWithOpenTiles = &slab.AddComponent<game::TileBorder>("edge_open");
    tile.snowTileBorder = &slab.AddComponent<game::TileBorder>("edge_snow", Material::Kind::Fog);

    tile.water = &object.AddChild("Water").AddComponent<game::TileBorder>("edge_surf", Material::Kind::Unlit);
    tile.connectionBlocker = &ConnectionBlocker::AddToTile(object);
    tile.hexTileAnimationHide = &InstantiateInactive(HexTileAnimationHide::Build, object);
    return tile;
}

void HexTile::OnEnable() {
    connectionBlocker->SetOn(!openAtInit && !open);
}

void HexTile::Init(bool isLocked) {
    locked = isLocked;
    hexTileAnimationHide->gameObject().SetActive(isLocked);
}

void HexTile::SetOpen(bool value) {
    // Setting the same value again must not replay the turn, raise the event or ask for another
    // ad.
    if (open == value) return;
    if (value) {
        BeginOpening();
        ZandorWrapperApp::ShowInterstitial(Constants::AdsPlacement::TILE_OPEN_INTERSTITIAL);
    } else {
        open = false;
    }
    connectionBlocker->SetOn(!open);
}

void HexTile::RestoreOpen() {
    if (open) return;
    BeginOpening();
    connectionBlocker->SetOn(false);
}

void HexTile::BeginOpening() {
    // Set before the event is raised, so that listeners already see the tile as open.
    open = true;
    water->gameObject().SetActive(false);
    openTween->Play();
    OnHexOpen.Raise();
}

void HexTile::CompleteRotateAnimation() {
    water->gameObject().SetActive(true);
}

void HexTile::SetLocked(bool value) {
    locked = value;
    if (locked) hexTileAnimationHide->gameObject().SetActive(true);
}

void HexTile::OnUnlockRegion(float priority) {
    LiftFog(priority);
}

Task<> HexTile::LiftFog(float priority) {
    // FogShown stays true until the animation is over, start delay included. A fog without shader
    // animation returns at once and vanishes directly.
    co_await hexTileAnimationHide->PlayAnimation(priority);
    hexTileAnimationHide->gameObject().SetActive(false);
}

bool HexTile::FogShown() const {
    return hexTileAnimationHide->gameObject().ActiveSelf();
}

MaterialPtr HexTile::SharedMaterial() const {
    return meshRenderer->SharedMaterial();
}

void HexTile::SetSharedMaterial(MaterialPtr material) {
    meshRenderer->SetSharedMaterial(std::move(material));
}

}  // namespace tanwick::game
