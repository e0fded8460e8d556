#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {
class Button;
class Image;
}  // namespace tanwick

namespace tanwick::game {

/// One of the four buttons of the bottom bar. While it cannot be used it is grey, without caption or marker.
class BottomHudButton final : public Component {
public:
    static BottomHudButton& AddTo(GameObject& row, std::string name, Sprite icon, std::string_view caption);

    tanwick::Button& Button() const { return *button; }
    /// The parent of its marker.
    GameObject& MarkerContainer() const { return *markerContainer; }

    void SetVisible(bool isVisible);
    void SetInteractable(bool isInteractable);
    void SetGrayscale(bool hasGrayscale);

private:
    Ref<Image> icon;
    Ref<GameObject> text;
    Ref<tanwick::Button> button;
    Ref<GameObject> markerContainer;
};

}  // namespace tanwick::game
