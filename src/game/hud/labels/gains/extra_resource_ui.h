#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "game/hud/labels/label_base.h"

namespace tanwick {
class CanvasGroup;
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class DragCamera;
class HexLayout;

/// A gain, such as "+24" and a coin, that pops up, rises, fades and destroys itself.
class ExtraResourceUI : public Component {
public:
    static ExtraResourceUI& Build(GameObject& object);

    void SetResource(std::string_view resource);
    void SetAmount(int amount);
    void DestroySelf();

protected:
    void AddParts(float scale);

private:
    void Awake() override { Play(); }
    Task<> Play();

    Ref<CanvasGroup> content;
    Ref<Image> iconImage;
    Ref<Text> amountText;
};

/// A gain that keeps itself over a point of the map, through pans and zooms.
class ExtraResourceUIUpdate final : public ExtraResourceUI {
public:
    static ExtraResourceUIUpdate& Build(GameObject& object);

    /// It stays where `source` is now.
    void Init(CornerEnum corner, const HexLayout& hexLayout, const DragCamera& camera, const Transform& source);

private:
    void LateUpdate() override;

    const DragCamera* dragCamera = nullptr;
    Vec3 followedPoint{0};
};

}  // namespace tanwick::game
