/*
 * Reads the money and the unmet goals from the running level's services, so a level must be
 * running when these are called.
 */
#include "autoplay/level.h"

#include "game/economy/storage/global_resource_storage.h"
#include "game/progression/goals/goal_service.h"

namespace tanwick::autoplay {

using namespace game;

int Coins() {
    return Look<GlobalResourceStorage>().Money().Count();
}

std::vector<const GoalInfo*> OpenGoals(GoalType type) {
    std::vector<const GoalInfo*> goals;
    for (const IGoalItem* goal : Look<GoalService>().CurrentGoals()) {
        // These pointers refer to the game's own data, so they should not be kept beyond the
        // level.
        if (goal->GoalInfo().type == type && !goal->GoalData().isCompleted) goals.push_back(&goal->GoalInfo());
    }
    return goals;
}

}  // namespace tanwick::autoplay
