/*
 * Sets whether `target` is active from the goals' state, once at start and again on every
 * GoalFinished or GoalChanged event.
 */
#include "game/progression/goals/goal_marker.h"

#include "engine/scene/game_object.h"
#include "game/progression/goals/goal_service.h"

namespace tanwick::game {

void GoalMarker::Start() {
    goalService->GoalFinished.Subscribe(this, &GoalMarker::Refresh);
    goalService->GoalChanged.Subscribe(this, &GoalMarker::Refresh);
    Refresh();
}

void GoalMarker::Refresh() {
    target.SetActive(goalService->IsAnyGoalCompleted());
}

}  // namespace tanwick::game
