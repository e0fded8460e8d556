#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object_pool.h"
#include "engine/tween/tween.h"
#include "game/hud/labels/label_base.h"

namespace tanwick {
class CanvasGroup;
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class DragCamera;
class HexLayout;

/// A gain, such as "+24" and a coin, that pops up, rises and fades. Then it goes back to its pool, or destroys itself
/// when it has none.
class ExtraResourceUI : public Component {
public:
    using Pool = ObjectPool<ExtraResourceUI>;

    static ExtraResourceUI& Build(GameObject& object);

    void SetResource(std::string_view resource);
    void SetAmount(int amount);
    /// From the start, also when it has played before.
    void Play();
    /// Where it goes when it has played, instead of being destroyed.
    void ReturnTo(Pool& owner) { pool = &owner; }
    void DestroySelf();

protected:
    void AddParts(float scale);

private:
    void End();

    Ref<CanvasGroup> content;
    Ref<Image> iconImage;
    Ref<Text> amountText;
    Pool* pool = nullptr;
    /// Made on the first play and restarted on the next, from the same start.
    Tween pop;
    Tween rise;
    Tween fade;
    bool prepared = false;
    Vec3 startScale{0};
    float startY = 0;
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
