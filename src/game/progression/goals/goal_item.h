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
/// Once it is claimed a `Ref` to it reads as empty, but it stays readable until the scene ends.
class IGoalItem : public Owner {
public:
    virtual const game::GoalData& GoalData() const = 0;
    virtual const game::GoalInfo& GoalInfo() const = 0;
    virtual const game::GoalRuntimeData& GoalRuntimeData() const = 0;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    Event<IGoalItem&> Changed;  ///< The progress or the completion may have changed.
};

}  // namespace tanwick::game
