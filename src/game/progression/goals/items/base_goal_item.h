#pragma once

#include "engine/core/injection.h"
#include "game/progression/goals/goal_item.h"

namespace tanwick::game {

/// What all goal types share: their records, and the three ways in which progress is reported.
class BaseGoalItem : public IGoalItem {
public:
    BaseGoalItem(const game::GoalInfo& info, const game::GoalData& goalData) : info(info), goalData(goalData) {}

    const game::GoalData& GoalData() const final { return goalData; }
    const game::GoalInfo& GoalInfo() const final { return info; }
    const game::GoalRuntimeData& GoalRuntimeData() const final { return runtimeData; }

    /// Every subscription of the item ends with its life.
    void Dispose() final { EndLife(); }

protected:
    void SetTarget(int target) { runtimeData.targetProgress = target; }
    /// Before the world is counted again from nothing. A goal that was complete stays so.
    void RestartCount() { goalData.progressValue = 0; }

    /// Sets the progress. Once it has reached the target the goal is complete for good.
    void Reach(int progress);
    void Count(int amount);
    /// Sets the progress. The goal is complete only while it is at the target.
    void Follow(int progress);

    const game::GoalInfo& info;

private:
    void Report(int progress, bool isCompleted);

    game::GoalData goalData;
    game::GoalRuntimeData runtimeData;
};

}  // namespace tanwick::game
