#pragma once

#include <vector>

#include "engine/core/event.h"

namespace tanwick::game {

class IHexBuilding;
class ResourceStorage;
struct GoalInfo;

/// The rocket's list of deliveries, and how far the player has come in it.
class GoalBuildingModel {
public:
    explicit GoalBuildingModel(IHexBuilding& building);
    ~GoalBuildingModel();

    IHexBuilding& Building() const { return building; }
    const std::vector<GoalInfo>& Tasks() const { return tasks; }
    void SetTasks(const std::vector<GoalInfo>& value);

    /// Equals the number of tasks once all are done.
    int CurrentTaskIndex() const { return currentTaskIndex; }
    void SetCurrentTaskIndex(int index) { currentTaskIndex = index; }
    bool IsCompleted() const;

    /// These two throw once all tasks are done.
    const GoalInfo& GetCurrentTask() const;
    ResourceStorage& GetCurrentTaskStorage() const;
    bool IsReadyToCompleteTask() const;

    void CompleteTask() const { TaskCompleted.Raise(); }

    Event<> TaskCompleted;

private:
    IHexBuilding& building;
    std::vector<GoalInfo> tasks;
    int currentTaskIndex = 0;
};

}  // namespace tanwick::game
