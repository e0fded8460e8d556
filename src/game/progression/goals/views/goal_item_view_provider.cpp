/*
 * Builds one row of the goals list, fills it from a goal, and animates it in, out and along the
 * list. Build() creates the parts once, and UpdateVisuals() may then run again whenever the goal
 * changes. SetCheckMarkActive() switches the row to its claimed look, which nothing here switches
 * back. The animations return tasks that complete with their tweens, so a caller may wait for them
 * or let them run.
 */
#include "game/progression/goals/views/goal_item_view_provider.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_tweens.h"
#include "game/foundation/identity/constants.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/progression/goals/goal_item.h"
#include "game/progression/goals/views/goal_drawers.h"

namespace tanwick::game {
namespace {

constexpr Seconds kHideDuration = 0.4s;
constexpr Seconds kShowDuration = 0.3s;
constexpr Seconds kMoveDuration = 0.3s;
// Tags the move tweens, so that StopMoveAnimations() can kill them without ending a scale or a
// fade.
constexpr char kMoveId[] = "move";

// Runs both tweens over the same duration and returns the completion of the scale, which therefore
// stands for the pair. The given ease shapes only the scale; the fade picks its own by direction.
Task<> ScaleAndFade(CanvasGroup& row, float to, Seconds duration, Ease ease) {
    FadeTo(row, to, duration).SetEase(to > 0 ? Ease::OutQuad : Ease::InCubic);
    return ScaleTo(row.transform(), to, duration).SetEase(ease).Completion();
}

}  // namespace

GoalItemViewProvider& GoalItemViewProvider::Build(GameObject& object) {
    const auto card = kit::Widget(object).Height(kHeight).Skin(theme::kCard).AsRow(26, {28, 16});
    auto& row = object.AddComponent<GoalItemViewProvider>();
    row.canvasGroup = object.AddComponent<CanvasGroup>();
    row.icon = kit::IconTile(card);

    const auto text = kit::Column(card, 12).Grow();
    row.descriptionText = kit::Label(text).Named("Description").Height(100).Left().Wrap();
    row.progressBar = kit::ProgressBar(text);

    const auto side = kit::Box(card, "Side").Size(224, 184);
    const auto reward = GoalRewardDrawer::AddTo(side, 64).AsRow(8, 0).DockTop(76);
    row.goalRewardDrawer = reward;
    row.flyOrigin = reward;
    row.finishButton = kit::TextButton(side, Constants::Localisation::CLAIM_TEXT).Named("Claim").DockBottom(100);
    // Takes the place of the claim button, which SetCheckMarkActive() hides as it shows this.
    row.checkMark = kit::Icon(side, "icons/check", 100).Named("CheckMark").Pin(Anchor::Bottom).Hidden();
    return row;
}

Event<>& GoalItemViewProvider::FinishButtonClicks() const {
    return finishButton->Clicked;
}

void GoalItemViewProvider::UpdateVisuals(const Data& data) {
    const GoalData& goal = data.goalItem.GoalData();
    const int target = data.goalItem.GoalRuntimeData().targetProgress;
    icon->SetSprite(data.icon);
    descriptionText->SetText(data.description);
    // The casts keep the fraction: 3 of 12 gives 0.25, where integers would give 0.
    progressBar->Show(target > 0 ? static_cast<float>(goal.progressValue) / static_cast<float>(target) : 0,
                      IntExtension::ToKFormat(goal.progressValue) + "/" + IntExtension::ToKFormat(target));
    finishButton->SetInteractable(goal.isCompleted);
    goalRewardDrawer->DrawReward(data.goalItem.GoalInfo().reward);
    kit::Widget(gameObject()).Skin(goal.isCompleted ? theme::kCardDone : theme::kCard);
}

void GoalItemViewProvider::SetCheckMarkActive() {
    checkMark->SetActive(true);
    finishButton->gameObject().SetActive(false);
    progressBar->gameObject().SetActive(false);
    canvasGroup->interactable = false;
}

Task<> GoalItemViewProvider::PlayShowAnimations() {
    // Scale and alpha are reset at the call itself, so the row starts from nothing even if the
    // task is not awaited.
    transform().SetLocalScale(0);
    canvasGroup->SetAlpha(0);
    return ScaleAndFade(*canvasGroup, 1, kShowDuration, Ease::OutBack);
}

Task<> GoalItemViewProvider::PlayHideAnimations() {
    return ScaleAndFade(*canvasGroup, 0, kHideDuration, Ease::InBack);
}

Task<> GoalItemViewProvider::PlayMoveYAnimation(float targetPosition, Seconds delay) {
    const Tween move = LocalMoveYTo(transform(), targetPosition, kMoveDuration);
    return move.SetDelay(delay).SetEase(Ease::InOutBack).SetId(kMoveId).Completion();
}

void GoalItemViewProvider::StopMoveAnimations() {
    KillTweens(gameObject(), kMoveId);
}

}  // namespace tanwick::game
