#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace tanwick {

struct Mesh;

/// Shows a mesh, once for each of its materials. `AddModel` makes these.
class MeshRenderer : public Drawable {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, MaterialPtr material)
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    const Mesh& SharedMesh() const { return *mesh; }

    /// The first material, or null when the list is empty.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(MaterialPtr material);
    /// The first material, which is first replaced by a copy if anyone else holds it.
    Material& OwnMaterial();

    const std::vector<MaterialPtr>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialPtr> list) { materials = std::move(list); }

    void Draw(WorldFrame& frame) const override;

private:
    std::shared_ptr<const Mesh> mesh;
    std::vector<MaterialPtr> materials;
};

/// While enabled, draws a contour around the meshes that were on and under its object when it was enabled.
class MeshOutline : public Drawable {
public:
    /// The width is in world units, a quarter at most.
    explicit MeshOutline(Color color = Color::Rgb(0x2B2D5B), float width = 0.02f) : color(color), width(width) {}

    void OnEnable() override;
    void Draw(WorldFrame& frame) const override;

private:
    Color color;
    float width;
    std::vector<Ref<MeshRenderer>> renderers;
};

}  // namespace tanwick
