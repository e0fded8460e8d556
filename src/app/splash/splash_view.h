#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tanwick {
class Button;
class RectTransform;
}  // namespace tanwick

namespace tanwick::game {

/// The loading screen: the title over an island, and a rocket that draws the bar behind it.
class SplashView final : public Component {
public:
    static SplashView& Build(GameObject& object);

    void StartLoading();
    /// Hurries the rocket to the end of the bar.
    Task<> ForceComplete();

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float ROCKET_WIDTH = 92;
    static constexpr float PROGRESS_BAR_HEIGHT = 52;
    static constexpr float ROCKET_FLY_SPEED = 50;

    void BuildBar(GameObject& parent);
    /// Replaces any flight that is under way.
    Tween Fly(float unitsPerSecond);

    RectTransform* progressBar = nullptr;
    RectTransform* progressBarLoading = nullptr;
    Ref<Button> supportButton;
};

}  // namespace tanwick::game
