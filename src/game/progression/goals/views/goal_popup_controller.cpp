/*
 * Drives the goals window: a click on the rocket or its opening shows it, and the window then
 * calls StartVisualisation() and StopVisualisation() as it is enabled and disabled. A row's
 * pointer moves through three maps: goalViewsToShow while it waits, goalViews while it is listed,
 * and hidingGoalViews while it leaves. Claiming a goal reaches the goal service, whose
 * GoalFinished event starts the list animation. Two cancellation sources bound that animation, one
 * for the showing and one for the newest claim.
 */
#include "game/progression/goals/views/goal_popup_controller.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/waits.h"
#include "engine/core/json_input.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/layout/layout_group.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/hud/fly/fly_resource_controller.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/map.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/views/goal_item_view_provider.h"
#include "game/progression/goals/views/goal_popup_provider.h"

namespace tanwick::game {
namespace {

std::string RowName(GoalType type) {
    return std::string(NameOf(type)) + " Goal Item";
}

}  // namespace

GoalPopupController::GoalPopupController(GoalService& goalService, const FlyResourceController& flyResourceController,
                                         const GoalInfoProvider& goalInfoProvider, const Map& map,
                                         const UIHierarchyProvider& uiHierarchyProvider, SignalBus& signalBus)
    : goalService(goalService),
      flyResourceController(flyResourceController),
      goalInfoProvider(goalInfoProvider),
      map(map),
      windowsProvider(*uiHierarchyProvider.windowsProvider),
      signalBus(signalBus) {}

void GoalPopupController::Initialize() {
    const auto rocket = std::ranges::find(map.GetAllBuildings(), BuildingTypes::Goal, &IHexBuilding::Kind);
    // On a map without a goal building nothing is subscribed, and rocketHex stays null, which is
    // how Dispose() knows to skip the unsubscribing.
    if (rocket == map.GetAllBuildings().end()) return;
    rocketHex = *rocket;
    rocketHex->Model().Opened.Subscribe(this, &GoalPopupController::ShowPopup);
    signalBus.Subscribe<ClickOnBuildingSignal>(this, &GoalPopupController::OnClickedOnBuilding);
}

void GoalPopupController::Dispose() {
    if (!rocketHex) return;
    rocketHex->Model().Opened.Unsubscribe(this);
    signalBus.Unsubscribe<ClickOnBuildingSignal>(this);
}

void GoalPopupController::StartVisualisation(IGoalPopupProvider& view) {
    // Has to come first, since creating the rows and drawing the window below both go through this
    // pointer.
    goalPopupProvider = &view;
    onEnableTokenSource.Renew();
    view.NextLevelClicked.Subscribe(this, &GoalPopupController::OnNextLevelClicked);
    view.OpenChestClicked.Subscribe(this, &GoalPopupController::OnChestOpenClicked);
    goalService.GoalStarted.Subscribe(this, &GoalPopupController::OnGoalStarted);
    goalService.GoalFinished.Subscribe(this, &GoalPopupController::OnGoalFinished);
    goalService.GoalChanged.Subscribe(this, &GoalPopupController::OnGoalChanged);

    for (IGoalItem* goal : goalService.CurrentGoals()) InstantiateGoalItemView(*goal, goalViews);
    // The layout group places the rows at rest; StartListAnimation() turns it off while they move.
    view.GoalItemsLayoutGroup().SetEnabled(true);
    UpdatePopupVisuals();
}

void GoalPopupController::StopVisualisation() {
    // Cancelled before the maps are cleared, so that no list animation goes on with rows that are
    // about to be destroyed.
    onEnableTokenSource.Cancel();
    goalPopupProvider->GoalItemsLayoutGroup().SetEnabled(true);
    // The maps hold plain pointers. The rows themselves are destroyed by the window, after this
    // method returns.
    goalViews.Clear();
    hidingGoalViews.Clear();
    goalViewsToShow.Clear();

    goalPopupProvider->NextLevelClicked.Unsubscribe(this);
    goalPopupProvider->OpenChestClicked.Unsubscribe(this);
    goalService.GoalStarted.Unsubscribe(this);
    goalService.GoalFinished.Unsubscribe(this);
    goalService.GoalChanged.Unsubscribe(this);
    // Cleared last, because the lines above still reach the window through it.
    goalPopupProvider = nullptr;
}

// Searches listed rows only, in the map's order. A completed goal whose row is still waiting to
// come in, or is already leaving, is not found.
GoalItemViewProvider& GoalPopupController::FirstCompletedGoalItemView() const {
    for (const auto& [goal, row] : goalViews) {
        if (goal->GoalData().isCompleted) return *row;
    }
    throw std::logic_error("The goals window shows no completed goal");
}

void GoalPopupController::ShowPopup() const {
    windowsProvider.goalPopupProvider->Show();
}

void GoalPopupController::OnClickedOnBuilding(const ClickOnBuildingSignal& signal) const {
    if (&signal.building == rocketHex) ShowPopup();
}

void GoalPopupController::OnChestOpenClicked() {
    // Given before the redraw, which asks the service again whether the chest is opened.
    goalService.GiveChest();
    UpdatePopupVisuals();
}

void GoalPopupController::OnNextLevelClicked() {
    // Hiding disables the window, which leads to StopVisualisation(). The next showing builds its
    // rows afresh from CurrentGoals().
    goalPopupProvider->Hide();
    goalService.StartNextLevel();
}

// Creates the row under the list's root and files it in the given map, which decides whether it
// counts as listed or waiting. The click handler keeps a reference to the goal, so the goal must
// outlive the row's button.
GoalItemViewProvider& GoalPopupController::InstantiateGoalItemView(IGoalItem& goal, Rows& container) {
    auto& row = Instantiate(goalPopupProvider->GoalItemViewProvider(), goalPopupProvider->GoalItemsRoot());
    row.gameObject().SetName(RowName(goal.GoalInfo().type));
    container.Set(&goal, &row);
    UpdateRow(row, goal);
    row.FinishButtonClicks().Subscribe(&goal, [this, &goal] { goalService.FinishGoal(goal); });
    return row;
}

void GoalPopupController::UpdateRow(GoalItemViewProvider& row, const IGoalItem& goal) const {
    row.UpdateVisuals({
        .goalItem = goal,
        .description = goalInfoProvider.FormatDescription(goal.GoalInfo()),
        .icon = goalInfoProvider.GetIconForGoal(goal.GoalInfo()),
    });
}

// Reads everything anew from the service. The two button states exclude each other: with all goals
// completed, an unopened chest is ready to open and an opened one frees the next level; before
// that, both are false.
void GoalPopupController::UpdatePopupVisuals() const {
    const bool allCompleted = goalService.AreAllGoalsCompleted();
    const bool chestOpened = goalService.IsChestOpened();
    goalPopupProvider->UpdateVisuals({
        .isChestReadyToOpen = allCompleted && !chestOpened,
        .areAllGoalsCompleted = allCompleted,
        .currentProgress = goalService.CompletedGoalsCount(),
        .targetProgress = goalService.TotalGoalsCount(),
        .isNextLevelButtonActive = allCompleted && chestOpened,
        .isChestOpened = chestOpened,
        .isChestEpic = goalService.IsEpicChest(),
    });
}

void GoalPopupController::OnGoalStarted(IGoalItem& goal) {
    // Scale 0 keeps the row out of sight until RearrangeRows() moves it to goalViews and plays its
    // entrance.
    InstantiateGoalItemView(goal, goalViewsToShow).transform().SetLocalScale(0);
    UpdatePopupVisuals();
}

void GoalPopupController::OnGoalChanged(IGoalItem& goal) const {
    // Changes to waiting goals are passed over here, as RearrangeRows() redraws their rows when
    // they come in.
    if (const auto* row = goalViews.Find(&goal)) UpdateRow(**row, goal);
}

void GoalPopupController::OnGoalFinished(IGoalItem& goal) {
    StartListAnimation(goal).CancelOn(onEnableTokenSource.Token());
}

Task<> GoalPopupController::StartListAnimation(IGoalItem& finishedGoal) {
    // A goal may be finished before its row has come in, and its row then leaves as a shown one does.
    Rows& rows = goalViews.Contains(&finishedGoal) ? goalViews : goalViewsToShow;
    GoalItemViewProvider& finished = *rows.At(&finishedGoal);
    // Out of the listed rows before anything moves, so that MoveRowsUp() leaves no slot for it.
    rows.Remove(&finishedGoal);
    hidingGoalViews.Set(&finishedGoal, &finished);
    // Every claimed row hides to its end, but only the newest claim rearranges the list.
    const CancellationToken newest = listAnimationTokenSource.Renew();

    const GoalReward& reward = finishedGoal.GoalInfo().reward;
    if (!reward.isChest) flyResourceController.FlyFrom(finished.FlyOrigin().Position(), reward.ResourceGuid());
    // Cancelling the wait of an earlier rearrangement does not stop its tweens, so they are killed
    // here. The rows rest where they are until the next MoveRowsUp().
    for (const auto& [goal, row] : goalViews) row->StopMoveAnimations();
    finished.SetCheckMarkActive();
    UpdatePopupVisuals();
    // With the layout on, the rows would be placed by it and not by the tweens, and the gap would
    // close without a slide.
    goalPopupProvider->GoalItemsLayoutGroup().SetEnabled(false);

    co_await finished.PlayHideAnimations();
    // Forgotten before it is destroyed, so the map never holds a dead row. RearrangeRows() also
    // waits for this map to empty.
    hidingGoalViews.Remove(&finishedGoal);
    finished.gameObject().Destroy();
    co_await RearrangeRows().CancelOn(newest);
}

// Runs for the newest claim. With claims at 0 s and 0.1 s, the first row is gone at 0.4 s but its
// rearrangement is already cancelled; the second row goes at 0.5 s, and the list then closes both
// gaps at once.
Task<> GoalPopupController::RearrangeRows() {
    co_await WaitUntil([this] { return hidingGoalViews.Empty(); });
    co_await MoveRowsUp();
    for (const auto& [goal, row] : goalViewsToShow) {
        goalViews.Set(goal, row);
        // The goal went on while its row was waiting.
        UpdateRow(*row, *goal);
        // Not awaited, so the waiting rows come in together.
        row->PlayShowAnimations();
    }
    goalViewsToShow.Clear();
    goalPopupProvider->GoalItemsLayoutGroup().SetEnabled(true);
}

Task<> GoalPopupController::MoveRowsUp() const {
    constexpr float kInPlace = 0.01f;
    constexpr Seconds kStagger = 0.1s;

    std::vector<GoalItemViewProvider*> rows;
    for (const auto& [goal, row] : goalViews) rows.push_back(row);
    // Highest first: a row's slot follows from where it stands on screen, not from its order in
    // the map.
    std::ranges::sort(rows, std::greater(), [](const auto* row) { return row->transform().Position().y; });

    std::vector<Task<>> moves;
    for (int index = 0; GoalItemViewProvider * row : rows) {
        // Counted before the skip below, so a row already in place still takes its slot.
        const float target = GetTargetYPositionForItem(index++);
        if (std::abs(row->transform().LocalPosition().y - target) < kInPlace) continue;
        // The delay grows with the moves made so far: the first moving row starts at once, the
        // second after 0.1 s, the third after 0.2 s.
        moves.push_back(row->PlayMoveYAnimation(target, kStagger * static_cast<float>(moves.size())));
    }
    co_await WhenAll(moves);
}

float GoalPopupController::GetTargetYPositionForItem(int index) const {
    return goalPopupProvider->GoalItemsPlaceholder().LocalPosition().y +
           goalPopupProvider->GoalItemYDelta() * static_cast<float>(index);
}

}  // namespace tanwick::game
