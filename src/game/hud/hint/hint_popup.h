#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

/// A line of text that fades in and out in the middle of the screen, over every window. It lets touches through.
class HintPopup final : public Component {
public:
    static constexpr Seconds LIFE_TIME{0.2f};
    static constexpr Seconds OPEN_TIME{0.5f};
    static constexpr Seconds CLOSE_TIME{1};
    static constexpr float CLARITY_BACKGROUND = 0.6f;

    /// Gives a window or a popup a hint of its own, which is seen only while `parent` is.
    static HintPopup& AddTo(GameObject& parent);

    /// Starts again from transparent if it is showing.
    void Show(std::string_view descriptionHint);

private:
    Tween CreateAnimation();

    Ref<Text> textAvailable;
    Ref<Image> imageBackground;
    Ref<Image> imageIndicator;
    Tween animationSequence;
};

}  // namespace tanwick::game
