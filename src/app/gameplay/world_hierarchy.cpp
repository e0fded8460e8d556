#include "app/gameplay/hierarchies.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/economy/connections/link_line.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick::game {
namespace {

constexpr float kCameraHeight = 20;
constexpr float kCameraSize = 8;

Camera& AddCamera(GameObject& world) {
    GameObject& object = world.AddChild("Camera");
    object.transform().SetLocalPosition({0, kCameraHeight, 0});
    object.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(kCameraSize);
    return camera;
}

}  // namespace

WorldHierarchyProvider& BuildWorldHierarchy(GameObject& object) {
    object.SetName("World");
    auto& world = object.AddComponent<WorldHierarchyProvider>();
    world.perspectiveCamera = &object.AddChild("IntroCameras");
    world.worldCamera = &AddCamera(object);

    GameObject& grid = object.AddChild("Grid");
    world.hexLayout = &grid.AddComponent<HexLayout>();
    world.tileRoot = &grid.AddChild("Tiles");
    world.buildingRoot = &grid.AddChild("Buildings");
    world.mapCoinsRoot = &grid.AddChild("MapCoins");
    world.mapChestRoot = &grid.AddChild("MapChests");

    world.connectionRoot = &object.AddChild("Connections");
    world.resourceRoot = &object.AddChild("Resources");
    world.connectionPreview = &object.AddChild("ConnectionPreview").AddComponent<LinkLine>();
    return world;
}

}  // namespace tanwick::game
