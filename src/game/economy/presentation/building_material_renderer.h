#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tanwick {
class MeshOutline;
class MeshRenderer;
}  // namespace tanwick

namespace tanwick::game {

class MaterialsSettings;

/// Shows a building frozen, in the one closed material, until it is told to give it its own colours back.
class BuildingMaterialRenderer : public Component {
public:
    void CacheAndSetClosedState(const GameObject& target);
    virtual void SetOpenState();

protected:
    struct Cached {
        Ref<MeshRenderer> renderer;
        std::vector<MaterialPtr> materials;
    };

    std::vector<Cached> materialsMap;

private:
    void Awake() override;

    Inject<MaterialsSettings> materialsSettings;
    std::vector<Ref<MeshOutline>> meshOutlines;
};

/// For a building that changes its model, and closes each new one itself.
class ManualBuildingMaterialRenderer final : public BuildingMaterialRenderer {
private:
    void Awake() override {}
};

}  // namespace tanwick::game
