/*
 * Swaps the materials of every mesh renderer below a building for the closed one and switches its
 * outlines off, keeping what it replaced. Closing fills the two lists that opening reads, so
 * opening before anything was closed changes nothing.
 */
#include "game/economy/presentation/building_material_renderer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/foundation/settings/materials_settings.h"

namespace tanwick::game {

void BuildingMaterialRenderer::CacheAndSetClosedState(const GameObject& target) {
    materialsMap.clear();
    for (auto* renderer : target.GetComponentsInChildren<MeshRenderer>()) {
        // Must come before the next line, or the cache would hold the closed material.
        materialsMap.push_back({renderer, renderer->Materials()});
        renderer->SetMaterials({materialsSettings->buildingClosedMaterial});
    }
    meshOutlines.clear();
    for (auto* outline : target.GetComponentsInChildren<MeshOutline>()) {
        meshOutlines.emplace_back(outline);
        outline->SetEnabled(false);
    }
}

void BuildingMaterialRenderer::SetOpenState() {
    for (const auto& [renderer, materials] : materialsMap) renderer->SetMaterials(materials);
    for (const auto& outline : meshOutlines) outline->SetEnabled(true);
}

void BuildingMaterialRenderer::Awake() {
    if (materialsSettings) CacheAndSetClosedState(gameObject());
}

}  // namespace tanwick::game
