#pragma once

#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tanwick {

class MeshRenderer;
class ParticleSystem;
struct Model;

/// A model in the scene. Its body is on this component's object, and each named piece on an object of that name
/// below it.
class ModelView : public Component {
public:
    /// The renderer of all that is not a named piece.
    MeshRenderer& Body() const { return *pieces.front(); }
    /// For the body and every piece.
    void SetMaterial(const MaterialPtr& material);

    /// While it works, its pieces move and its chimneys smoke. Pieces stop where they are.
    bool Working() const { return Enabled(); }
    void SetWorking(bool working) { SetEnabled(working); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend ModelView& AddModel(GameObject& parent, std::string_view name, MaterialPtr material);

    const Model* model = nullptr;
    std::vector<Ref<MeshRenderer>> pieces;
    std::vector<Ref<ParticleSystem>> chimneys;
    double secondsWorked = 0;
};

/// Adds a child that shows assets/models/NAME.json, at rest. Without a material it gets a lit one of its own, in
/// the model's tint. Throws for a model that cannot be loaded.
ModelView& AddModel(GameObject& parent, std::string_view name, MaterialPtr material = nullptr);

}  // namespace tanwick
