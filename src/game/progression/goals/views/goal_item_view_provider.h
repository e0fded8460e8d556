#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

namespace kit {
class Bar;
}
class GoalRewardDrawer;
class IGoalItem;

/// One goal in the goals window. Cancelling the wait for one of its animations leaves the animation running.
class GoalItemViewProvider final : public Component {
public:
    static constexpr float kHeight = 224;

    struct Data {
        const IGoalItem& goalItem;
        std::string description;
        Sprite icon;
    };

    static GoalItemViewProvider& Build(GameObject& object);

    Button& FinishButton() const { return *finishButton; }
    Event<>& FinishButtonClicks() const;
    Transform& FlyOrigin() const { return flyOrigin->transform(); }

    void UpdateVisuals(const Data& data);
    /// Turns it into the row of a claimed goal.
    void SetCheckMarkActive();

    Task<> PlayShowAnimations();
    Task<> PlayHideAnimations();
    Task<> PlayMoveYAnimation(float targetPosition, Seconds delay);
    /// Leaves the row where it is.
    void StopMoveAnimations();

private:
    Ref<Image> icon;
    Ref<Text> descriptionText;
    Ref<Button> finishButton;
    Ref<GameObject> checkMark;
    Ref<kit::Bar> progressBar;
    Ref<GoalRewardDrawer> goalRewardDrawer;
    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> flyOrigin;
};

}  // namespace tanwick::game
