#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace tanwick {
class Animator;
}

namespace tanwick::game {

class QuestModel;

/// Lets a quest site spring up when its quest becomes active and sink away when it is done.
class QuestAnimations final : public Component {
public:
    /// `look` is the part of the site that grows and shrinks.
    static QuestAnimations& Add(GameObject& site, Transform& look);

    explicit QuestAnimations(Animator& animator) : animator(animator) {}

    void SetQuestModel(QuestModel& model) { questModel = &model; }
    void SetAnimatorActiveState();

    Event<> OnCompleted;  ///< The site has vanished.

private:
    static constexpr Seconds hideAnimationDuration = 1s;

    void OnEnable() override;
    void OnDisable() override;
    Task<> AwaitHidden();

    Animator& animator;
    QuestModel* questModel = nullptr;
    Task<> hideTimer;
};

}  // namespace tanwick::game
