/*
 * Builds the cameras, the sea, the hex grid and the empty roots that later hold map objects, and
 * records in WorldHierarchyProvider those that are looked up later. Tiles, buildings, coins and
 * chests hang from the grid that carries the hex layout, while connections and resources hang from
 * the world object itself.
 */
#include "app/gameplay/hierarchies.h"
#include "app/intro/intro.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/game_object.h"
#include "game/economy/connections/link_line.h"
#include "game/map/borders/empty_tiles_creator.h"
#include "game/map/borders/sea.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/hex/hex_layout.h"
#include "game/monetisation/ads/inter_inactive.h"
#include "game/monetisation/offers/offer_controller.h"

namespace tanwick::game {

WorldHierarchyProvider& BuildWorldHierarchy(GameObject& object) {
    object.SetName("World");
    auto& world = object.AddComponent<WorldHierarchyProvider>();
    world.perspectiveCamera = &object.AddChild("PerspectiveCamera");
    world.worldCamera = &Instantiate(DragCamera::Build, object).gameObject().RequireComponent<Camera>();
    // Needed only for the intro's camera blend: CoreBehaviour destroys it once the intro has ended
    // or been passed over.
    world.worldCamera->gameObject().AddComponent<CameraBrain>(kIntroCameraBlend);

    object.AddChild("Sea").AddComponent<Sea>();

    GameObject& grid = object.AddChild("Grid");
    world.hexLayout = &grid.AddComponent<HexLayout>();
    world.tileRoot = &grid.AddChild("Tiles");
    Instantiate(EmptyTilesCreator::Build, grid);
    world.buildingRoot = &grid.AddChild("Buildings");
    world.mapCoinsRoot = &grid.AddChild("MapCoins");
    world.mapChestRoot = &grid.AddChild("MapChests");

    world.connectionRoot = &object.AddChild("Connections");
    world.resourceRoot = &object.AddChild("Resources");
    world.connectionPreview = &object.AddChild("ConnectionPreview").AddComponent<LinkLine>();

    // The provider holds no pointer to this one; GameplayComposer receives the controller by
    // injection.
    object.AddChild("Offers").AddComponent<OfferController>();
    object.AddChild("Inactivity").AddComponent<InterInactive>();
    return world;
}

}  // namespace tanwick::game
