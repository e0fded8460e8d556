#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/economy/buildings/hex_building.h"
#include "game/economy/rocket/goal_building_model.h"

namespace tanwick {
class Animation;
class SignalBus;
}  // namespace tanwick

namespace tanwick::game {

class DragCamera;
class HapticManager;

/// The rocket: takes the level's deliveries one after another, and leaves when the level ends.
class GoalBuilding final : public BuildingBase {
public:
    static GoalBuilding& Build(GameObject& object, std::string_view modelName);

    explicit GoalBuilding(Animation& launch) : launch(launch) {}

    game::GoalBuildingModel& GoalBuildingModel() { return goalBuildingModel; }
    /// Before the model is made.
    void SetTasks(const std::vector<GoalInfo>& tasks) { goalBuildingModel.SetTasks(tasks); }

    void CompleteCurrentTask();
    /// Takes the camera to the rocket for good, and ends when the rocket has left.
    Task<> StartFlyAnimation();

private:
    std::unique_ptr<BuildingModel> OnInitializeModel(const PlayStateData& playState) override;
    void OnEnable() override;
    void OnDisable() override;
    void ConnectableOnResourceReceived();

    Inject<SignalBus> signalBus;
    Inject<DragCamera> dragCamera;
    Inject<HapticManager> hapticManager;
    Animation& launch;
    game::GoalBuildingModel goalBuildingModel{*this};
};

}  // namespace tanwick::game
