/*
 * Shows the first current goal with its icon, reward and progress, and turns into a next-level
 * sign once all goals are done. Start subscribes to the guide and goal services, whose events lead
 * to one of two redraws. Both redraws share ShowAsReady, which fills the bar and starts the
 * bounce. The stored tween tells whether a bounce is running, so repeated redraws do not restart
 * it.
 */
#include "game/hud/top_bar/goals_bar.h"

#include "game/foundation/hierarchy_providers.h"
#include "game/guides/guide_manager.h"
#include "game/hud/popups/popups_controller.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/views/goal_drawers.h"
#include "game/progression/goals/views/goal_popup_provider.h"

namespace tanwick::game {
namespace {

// The bar swells by a tenth at the peak, and each way takes 0.4 seconds.
constexpr float kBounceScale = 1.1f;
constexpr Seconds kBounceTime{0.4f};

}  // namespace

GoalsBar& GoalsBar::Build(GameObject& object) {
    auto& bar = object.AddComponent<GoalsBar>();
    const auto panel = kit::Panel(object).Fill().AsRow(24, {16, 16, 28, 16});
    kit::Tappable(panel)->Clicked.Subscribe(&bar, &GoalsBar::OnClickBar);
    bar.goalIcon = kit::IconTile(panel, {}, 104);
    // The mark is a child of the icon's parent, not of the icon, and sits at that parent's lower
    // right corner.
    bar.checkMark = kit::Icon(*bar.goalIcon->gameObject().Parent(), "icons/check", 60)
                        .Named("CheckMark")
                        .At(Anchor::BottomRight, {-10, 14});

    const auto text = kit::Column(panel, 6).Grow();
    bar.goalDescription = kit::Label(text).Named("Description").Height(50).Left();
    bar.progressBar = ProgressBarProvider::AddTo(text, theme::kGreen, 48);

    bar.goalRewardDrawer = GoalRewardDrawer::AddTo(panel, 60).AsRow(10, 0);
    bar.nextLevelButton = kit::Icon(panel, "icons/arrow_right", 84).Named("NextLevel").Hidden();
    return bar;
}

void GoalsBar::Start() {
    // Subscribed after the HUD controller, so where both hear of a guide, the bar has the last word.
    guideManager->OnGuideCompleted.Subscribe(this, &GoalsBar::OnGuideCompleted);
    // With all goals done there is no goal left to follow, so the goal events are not subscribed.
    // The guide event above still is.
    if (goalService->AreAllGoalsCompleted()) return RedrawAsReadyForNextLevel();

    goalService->GoalFinished.Subscribe(this, &GoalsBar::OnGoalFinished);
    goalService->GoalChanged.Subscribe(this, &GoalsBar::OnGoalChanged);
    Redraw();
}

void GoalsBar::OnClickBar() {
    // Building popups close first so that none stays open along with the goals window.
    popupsController->CloseAll();
    uiHierarchyProvider->windowsProvider->goalPopupProvider->Show();
}

void GoalsBar::OnGuideCompleted() {
    // Runs after any guide, so the completion of a different one hides the bar as long as the soft
    // upgrades guide is not complete.
    gameObject().SetActive(guideManager->IsGuideComplete(GuidesType::SoftUpgradesGuide));
}

void GoalsBar::OnGoalFinished() {
    if (goalService->AreAllGoalsCompleted()) {
        RedrawAsReadyForNextLevel();
    } else {
        Redraw();
    }
}

void GoalsBar::OnGoalChanged(const IGoalItem& changedGoal) {
    // Compares addresses, because only the first goal is on display; progress on the others
    // changes nothing here.
    if (&changedGoal == goalService->FirstGoal()) Redraw();
}

void GoalsBar::Redraw() {
    // Without a first goal the old contents stay and only the bounce stops.
    if (const IGoalItem* goal = goalService->FirstGoal()) {
        const GoalData& data = goal->GoalData();
        goalIcon->SetSprite(goalInfoProvider->GetIconForGoal(goal->GoalInfo()));
        goalRewardDrawer->DrawReward(goal->GoalInfo().reward);
        checkMark->SetActive(data.isCompleted);
        goalDescription->SetText(goalInfoProvider->FormatDescription(goal->GoalInfo()));
        // Returning here skips the stop below, so a goal that can be claimed keeps bouncing.
        if (data.isCompleted) return ShowAsReady(GET_TEXT);
        progressBar->SetProgress(static_cast<float>(data.progressValue),
                                 static_cast<float>(goal->GoalRuntimeData().targetProgress));
    }
    StopBounceAnimation();
}

// Hides the reward and description to make room for the arrow. Redraw does not show them again, so
// this is a one-way change.
void GoalsBar::RedrawAsReadyForNextLevel() {
    checkMark->SetActive(true);
    goalRewardDrawer->gameObject().SetActive(false);
    nextLevelButton->SetActive(true);
    goalDescription->gameObject().SetActive(false);
    goalIcon->SetSprite("model:rocket");
    ShowAsReady(ALL_TASKS_ARE_COMPLETED_TEXT);
}

void GoalsBar::ShowAsReady(std::string_view text) {
    // One of one draws a full bar whatever the goal's own numbers were.
    progressBar->SetProgress(1, 1);
    progressBar->SetText(text);
    PlayBounceAnimation();
}

void GoalsBar::PlayBounceAnimation() {
    if (bounce.IsActive()) return;
    // The way back from the last bounce may still be under way.
    KillTweens(gameObject());
    // The loop swings between its starting scale and the peak. Begun at 1.05 on the way back, it
    // would move between 1.05 and 1.1 and never reach the normal size.
    transform().SetLocalScale(1);
    bounce = ScaleTo(transform(), kBounceScale, kBounceTime)
                 .SetEase(Ease::OutExpo)
                 .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void GoalsBar::StopBounceAnimation() {
    // Without this check every plain redraw would start another tween back to normal size. That
    // tween is not kept in the field, which is why PlayBounceAnimation kills by object.
    if (!bounce.IsActive()) return;
    bounce.Kill();
    ScaleTo(transform(), 1, kBounceTime);
}

}  // namespace tanwick::game
