/*
 * Places an obstacle whose shape, size and rotation can be set separately. Each setter stores its
 * value and applies it at once, and the collider is refitted when shape or size changes. The model
 * has no storages or links of its own to set up; what matters from the saved game is whether the
 * mountains are still there.
 */
#include "game/economy/buildings/kinds/mountains.h"

#include <utility>

#include "engine/render/models/model_view.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/presentation/building_shell.h"
#include "game/economy/presentation/mountain_material_renderer.h"
#include "game/map/connection_blocker.h"
#include "game/map/map.h"
#include "game/map/play_state/play_state_data.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

Mountains& Mountains::Build(GameObject& object) {
    const BuildingShell shell = BuildingShell::Add(object);
    std::vector<MountainsMeshColliderData> shapes{
        {"mountains_1", 0.65f}, {"mountains_2", 0.65f}, {"mountains_3", 0.65f}, {"mountains_4", 0.65f}};
    auto& mountains = object.AddComponent<Mountains>(std::move(shapes), shell.body, shell.blocker.Shape());
    mountains.SetNumber(0);
    shell.ThawOnOpen(shell.body.AddComponent<MountainMaterialRenderer>(mountains));
    return mountains;
}

Mountains::Mountains(std::vector<MountainsMeshColliderData> meshMountainsData, GameObject& root, Collider& collider)
    : meshMountainsData(std::move(meshMountainsData)), root(root), collider(collider) {}

void Mountains::SetNumber(int number) {
    numberMountains = number;
    // With four shapes, 0 to 3 are valid. For other numbers the mesh and radius stay those of the
    // last valid one.
    if (number < 0 || number >= std::ssize(meshMountainsData)) return;
    if (mesh) {
        // Hidden first, so the old shape does not show beside the new one if its destruction takes
        // effect later.
        mesh->SetActive(false);
        mesh->Destroy();
    }
    mesh = AddBuildingModel(root, meshMountainsData[number].meshMountains).gameObject();
    colliderRadius = meshMountainsData[number].colliderRadius;
    FitCollider();
}

void Mountains::SetSize(float value) {
    size = value;
    transform().SetLocalScale(size);
    FitCollider();
}

void Mountains::SetRotation(float degrees) {
    rotation = degrees;
    transform().SetRotation(FromEuler({0, rotation, 0}));
}

void Mountains::Validate() {
    SetNumber(numberMountains > std::ssize(meshMountainsData) ? 0 : numberMountains);
    SetSize(size);
    SetRotation(rotation);
}

void Mountains::Remove() {
    // The flag records the removal for the saved state, while switching off the object takes the
    // mountains out of the scene.
    mountainsModel.isActive = false;
    gameObject().SetActive(false);
}

int Mountains::GetSector() const {
    return map->GetHexTile(CubePosition()).Sector();
}

std::unique_ptr<BuildingModel> Mountains::OnInitializeModel(const PlayStateData& playState) {
    for (const auto& saved : playState.mountains) {
        // Saved mountains are matched by hex. Without a match the flag stays true. This restores
        // the flag alone and does not switch the object off.
        if (saved.hex.Is(CubePosition())) mountainsModel.isActive = saved.isActive;
    }
    return modelBuilder->BuildMountains(BuildingData());
}

void Mountains::FitCollider() {
    // Shape and size both count: a radius of 0.65 at size 2 gives 1.3.
    collider.SetRadius(colliderRadius * size);
}

}  // namespace tanwick::game
