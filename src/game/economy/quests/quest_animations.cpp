/*
 * Plays the show or hide clip according to whether the quest is active, and reports when a hidden
 * site is gone. The quest model must be set before the component is enabled, since enabling is
 * what subscribes to it.
 */
#include "game/economy/quests/quest_animations.h"

#include <string>
#include <string_view>

#include "engine/animation/animation.h"
#include "engine/async/waits.h"
#include "engine/scene/game_object.h"
#include "game/economy/quests/quest_model.h"

namespace tanwick::game {
namespace {

constexpr std::string_view kActive = "Active";

}  // namespace

QuestAnimations& QuestAnimations::Add(GameObject& site, Transform& look) {
    const auto scale = [&look](float value) { look.SetLocalScale(value); };
    const Clip show = Clip(0.55s).Track({{0, 0}, {0.55f, 1.18f}, {0.8f, 0.95f}, {1, 1}}, scale);
    const Clip hide = Clip(0.6s).Track({{0, 1}, {0.35f, 1.2f}, {1, 0}}, scale);
    return site.AddComponent<QuestAnimations>(site.AddComponent<Animator>(std::string(kActive), show, hide));
}

void QuestAnimations::SetAnimatorActiveState() {
    animator.SetBool(kActive, questModel->IsActive());
    // A quest that becomes active again during the wait must not be reported as vanished.
    hideTimer.Cancel();
    if (!questModel->IsActive()) hideTimer = AwaitHidden();
}

void QuestAnimations::OnEnable() {
    if (!questModel) return;
    SetAnimatorActiveState();
    questModel->ActiveChanged.Subscribe(this, &QuestAnimations::SetAnimatorActiveState);
}

void QuestAnimations::OnDisable() {
    if (questModel) questModel->ActiveChanged.Unsubscribe(this);
    hideTimer.Cancel();
}

Task<> QuestAnimations::AwaitHidden() {
    // The wait of 1 s is a timer of its own, not tied to the clip, and has to outlast its 0.6 s.
    co_await Delay(hideAnimationDuration);
    OnCompleted.Raise();
}

}  // namespace tanwick::game
