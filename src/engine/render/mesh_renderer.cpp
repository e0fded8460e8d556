/*
 * Submits meshes, once per material, and outlines to the frame; renderers may share a material
 * until OwnMaterial gives one of them a copy.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/world_frame.h"
#include "engine/scene/game_object.h"

namespace tanwick {

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& MeshRenderer::OwnMaterial() {
    if (!SharedMaterial()) SetSharedMaterial(Material::Make(gameObject().Name()));
    MaterialPtr& first = materials.front();
    // `first` has to be a reference: a copied pointer would itself raise the count, and the new
    // material would not reach the list.
    if (first.use_count() > 1) first = first->Copy();
    return *first;
}

void MeshRenderer::Draw(WorldFrame& frame) const {
    for (const MaterialPtr& material : materials) {
        if (material) frame.AddMesh(mesh, transform().WorldMatrix(), *material);
    }
}

void MeshOutline::OnEnable() {
    Drawable::OnEnable();
    const auto found = gameObject().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    renderers.assign(found.begin(), found.end());
}

void MeshOutline::Draw(WorldFrame& frame) const {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // The list is filled only in OnEnable, so a renderer may have gone or been switched off
        // since.
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        frame.AddOutline(renderer->SharedMesh(), renderer->transform().WorldMatrix(), color, width);
    }
}

}  // namespace tanwick
