/*
 * Turns progress reports into stored state: Reach, Count and Follow end in Report, which writes
 * both fields before raising Changed.
 */
#include "game/progression/goals/items/base_goal_item.h"

#include "engine/core/numbers.h"

namespace tanwick::game {

void BaseGoalItem::Reach(int progress) {
    // With a target of 5, Reach(5) and then Reach(3) leave the progress at 3 and the goal
    // complete.
    Report(progress, goalData.isCompleted || progress >= runtimeData.targetProgress);
}

void BaseGoalItem::Count(int amount) {
    Reach(SaturatingAdd(goalData.progressValue, amount));
}

void BaseGoalItem::Follow(int progress) {
    Report(progress, progress >= runtimeData.targetProgress);
}

void BaseGoalItem::Report(int progress, bool isCompleted) {
    goalData.progressValue = progress;
    goalData.isCompleted = isCompleted;
    Changed.Raise(*this);
}

}  // namespace tanwick::game
