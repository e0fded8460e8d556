#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tanwick {
class Image;
class Material;
class RectTransform;
}  // namespace tanwick

namespace tanwick::game {

/// The layer of the guides' hands, over all of the game's interface. It can darken the screen but for one element,
/// and takes no touches itself.
class GuideCanvas final : public Component {
public:
    static GuideCanvas& Build(GameObject& canvas);

    /// The hole follows `target` until it is cancelled or given another.
    void SetBlackoutActive(RectTransform& target);
    void CancelBlackout();

private:
    void LateUpdate() override;

    Ref<Image> tutorialBlackout;
    std::shared_ptr<Material> blackoutMaterial;
    Ref<GameObject> holeTarget;
};

}  // namespace tanwick::game
