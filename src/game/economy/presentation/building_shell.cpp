/*
 * Assembles the objects and components that buildings have in common and wires them through
 * events. The look holds the body, and the body holds the model, so a pulse of the body leaves the
 * scale of the look to others. Opening raises one event, which both starts the pulse and gives the
 * materials back.
 */
#include "game/economy/presentation/building_shell.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_view.h"
#include "game/economy/presentation/building_effect.h"
#include "game/economy/presentation/building_material_renderer.h"
#include "game/economy/presentation/building_scale_animation.h"
#include "game/economy/presentation/building_views.h"
#include "game/map/connection_blocker.h"

namespace tanwick::game {
namespace {

constexpr Color kOutlineColor = Color::Rgb(0x2B2D5B);
constexpr float kOutlineWidth = 0.012f;

}  // namespace

BuildingShell BuildingShell::Add(GameObject& building) {
    GameObject& look = building.AddChild("Look");
    const BuildingShell shell{look, look.AddChild("Body"), ConnectionBlocker::AddToBuilding(building),
                              building.AddComponent<BuildingConnectableView>(),
                              building.AddComponent<BuildingOpenView>()};
    BuildingEffect::Add(building);
    building.AddComponent<BuildingUIRegistrator>();

    // The body swells to 1.08 of its size at 0.35 of the time, about 0.08 s in, and is back at 1
    // after 0.22 s.
    auto& pulse = shell.body.AddComponent<BuildingScaleAnimation>(0.22s, 1.f, 1.08f, Curve{{0, 0}, {0.35f, 1}, {1, 0}});
    shell.connectableView.OnResourceReceived.Subscribe(&pulse, &BuildingScaleAnimation::Play);
    shell.openView.OnOpen.Subscribe(&pulse, &BuildingScaleAnimation::Play);
    return shell;
}

ModelView& BuildingShell::AddWorkingModel(std::string_view modelName) const {
    ModelView& model = AddBuildingModel(body, modelName);
    connectableView.connectedAnimator = model;
    // Added after the model, because its Awake looks for renderers and outlines among what is
    // already below the body.
    ThawOnOpen(body.AddComponent<BuildingMaterialRenderer>());
    return model;
}

void BuildingShell::ThawOnOpen(BuildingMaterialRenderer& materials) const {
    // SetOpenState is virtual, so a derived renderer runs its own version through this
    // subscription.
    openView.OnOpen.Subscribe(&materials, &BuildingMaterialRenderer::SetOpenState);
}

ModelView& AddBuildingModel(GameObject& parent, std::string_view modelName) {
    ModelView& model = AddModel(parent, modelName);
    model.gameObject().AddComponent<MeshOutline>(kOutlineColor, kOutlineWidth);
    return model;
}

}  // namespace tanwick::game
