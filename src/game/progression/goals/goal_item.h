#pragma once

#include "engine/core/event.h"
#include "game/progression/goals/goal_info.h"
#include "game/progression/goals/goal_serializer.h"

namespace tanwick::game {

/// What is known of an active goal and not saved.
struct GoalRuntimeData {
    /// The progress that the screens show as the target. The progress may pass it.
    int targetProgress = 0;
};

/// A running goal: it watches what its type counts and keeps its own progress.
/// It can be read until the scene ends, also after it is claimed.
class IGoalItem : public Owner {
public:
    virtual const game::GoalData& GoalData() const = 0;
    virtual const game::GoalInfo& GoalInfo() const = 0;
    virtual const game::GoalRuntimeData& GoalRuntimeData() const = 0;

    virtual void Initialize() = 0;
    /// Ends all its subscriptions. What it holds can still be read.
    virtual void Dispose() = 0;

    Event<IGoalItem&> Changed;  ///< The progress or the completion may have changed.
};

}  // namespace tanwick::game
