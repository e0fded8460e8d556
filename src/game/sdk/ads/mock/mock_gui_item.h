#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tanwick {
class Image;
}

namespace tanwick::game {

/// The grey panel of one imitation ad. It starts hidden.
class MockGuiItem : public Component {
public:
    using Click = std::function<void(MockGuiItem&)>;

    /// The screen that the items are laid out for.
    static constexpr Vec2 kReferenceSize{375, 667};

    static MockGuiItem& BuildBanner(GameObject& object);
    static MockGuiItem& BuildInterstitial(GameObject& object);

    bool IsActive() const;
    void SetActive(bool active);
    /// Makes the item a band along the bottom of the safe area.
    void PlaceAtBottom();

    Click ButtonClick;

protected:
    void BuildPanel(const std::string& name);
    void BuildCloseButton();
    /// `x` is counted from the edge of the upper corner `corner`. `click` is read when the button is pressed.
    void BuildButton(const std::string& name, const std::string& label, float fontSize, Vec2 corner, Vec2 size, float x,
                     const Click& click);

private:
    Image* image = nullptr;
};

class MockRewardedItem final : public MockGuiItem {
public:
    static MockRewardedItem& Build(GameObject& object);

    Click BreakButtonClick;
    Click CompleteButtonClick;
};

}  // namespace tanwick::game
