#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/kit/displays.h"

namespace tanwick {
class Button;
class CanvasGroup;
}  // namespace tanwick

namespace tanwick::game {

struct Boost;

/// "x3.0".
std::string MultiplierText(const Boost& boost);

/// One boost on the HUD: the button that starts it, and the bar that counts it down.
class BoostView {
public:
    struct Look {
        const char* name;
        /// Stands before the multiplier.
        const char* label;
        Sprite icon;
        Color color;
    };

    static constexpr Vec2 kSize{380, theme::kButtonHeight};

    /// The two take turns in one place, against the point `corner` of the parent.
    void Build(GameObject& parent, Vec2 corner, const Look& look);

    Button& StartButton() const { return *button; }
    void Show(bool isButtonShown, bool isBarShown) const;
    /// Whether the button is marked as free, or as costing an ad.
    void SetFree(bool isFree) const;
    void UpdateWorkingHours(const Boost& boost) const;
    void UpdateCountdown(const Boost& boost) const;

private:
    const char* label = "";
    Ref<Button> button;
    Ref<Text> multiplierText;
    Ref<Text> workingHours;
    Ref<GameObject> rewardImage;
    Ref<GameObject> freeImage;
    Ref<GameObject> bar;
    Ref<kit::Bar> countdown;
};

/// Flashes a boost's name and multiplier in the middle of the screen.
class BoostCelebration final : public Component {
public:
    static BoostCelebration& AddTo(GameObject& parent);

    /// From the beginning, also while it shows.
    void Play(std::string_view coefficient, std::string_view name);

private:
    Ref<CanvasGroup> group;
    Ref<Text> coefficientLabel;
    Ref<Text> boostNameLabel;
};

}  // namespace tanwick::game
