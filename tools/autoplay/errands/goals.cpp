/*
 * Claims met goals in the goals window and, once all are claimed, taps the way out of the level.
 */
#include "autoplay/errands/errands.h"
#include "autoplay/level.h"
#include "game/progression/goals/goal_service.h"

namespace tanwick::autoplay {

using game::GoalService;

bool ClaimGoal(Player& player) {
    const GoalService& goals = Look<GoalService>();
    if (!goals.IsAnyGoalCompleted() || !goals.IsGoalFunctionalityVisible()) return false;
    const int before = goals.CompletedGoalsCount();
    // The service is asked again after the taps: a count going from 2 to 3 is progress, while a
    // tap without effect answers false.
    return Open(player, "Buttons/Goals") && Open(player, "Side/Claim") && goals.CompletedGoalsCount() > before;
}

bool LeaveLevel(Player& player) {
    const GoalService& goals = Look<GoalService>();
    if (!goals.AreAllGoalsCompleted() || !Open(player, "Buttons/Goals")) return false;
    return player.Tap(goals.IsChestOpened() ? "NextLevel" : "CLAIM");
}

}  // namespace tanwick::autoplay
