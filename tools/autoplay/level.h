#pragma once

#include <vector>

#include "drive/running_level.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::autoplay {

/// A service of the running level, to look at and never to act through.
template <class Service>
Service& Look() {
    return drive::RunningLevel()->Resolve<Service>();
}

int Coins();
/// The active goals of that type which are not met yet.
std::vector<const game::GoalInfo*> OpenGoals(game::GoalType type);

inline bool HasOpenGoal(game::GoalType type) {
    return !OpenGoals(type).empty();
}

}  // namespace tanwick::autoplay
