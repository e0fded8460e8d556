/*
 * Follows a list of deliveries with one index, and measures the current one by the building's
 * first storage.
 */
#include "game/economy/rocket/goal_building_model.h"

#include "game/economy/buildings/hex_building.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {

GoalBuildingModel::GoalBuildingModel(IHexBuilding& building) : building(building) {}

// Defined here because the header only declares `GoalInfo`, and destroying the vector needs the
// complete type.
GoalBuildingModel::~GoalBuildingModel() = default;

void GoalBuildingModel::SetTasks(const std::vector<GoalInfo>& value) {
    tasks = value;
}

bool GoalBuildingModel::IsCompleted() const {
    return currentTaskIndex == std::ssize(tasks);
}

const GoalInfo& GoalBuildingModel::GetCurrentTask() const {
    return tasks.at(currentTaskIndex);
}

ResourceStorage& GoalBuildingModel::GetCurrentTaskStorage() const {
    return *building.Storages().at(0);
}

bool GoalBuildingModel::IsReadyToCompleteTask() const {
    // The completion test must stay first, since `GetCurrentTask` throws past the last task.
    return !IsCompleted() && GetCurrentTaskStorage().Count() >= GetCurrentTask().targetValueN;
}

}  // namespace tanwick::game
