#pragma once

#include "engine/core/color.h"
#include "game/hud/labels/label_base.h"
#include "game/kit/theme.h"

namespace tanwick {
class Image;
}

namespace tanwick::game {

class IResourceGenerator;

/// What a mine or a factory makes and how far the running cycle is. The product's ground turns red while the
/// building lacks a link that it needs.
class GeneratorUI final : public BuildingUIBase {
public:
    static GeneratorUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    float GetGeneratorProgress() const;
    void EffectAction();
    Task<> Tint(bool linked);

    Ref<Image> backgroundImage;
    Ref<Image> barImage;
    Ref<Image> iconImage;
    const IResourceGenerator* generator = nullptr;
    Task<> tinting;
    /// The idle tint.
    Color color = theme::kRed;
    /// A factory, which needs an incoming link as well.
    bool isResource = false;
};

}  // namespace tanwick::game
