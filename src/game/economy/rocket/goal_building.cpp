/*
 * Takes deliveries for the rocket and plays its departure. Each received resource makes the model
 * check the current task, and a finished task is announced by a signal that carries the model; the
 * task index is not advanced here. The index is first set from the save, when the building's model
 * is made.
 */
#include "game/economy/rocket/goal_building.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/presentation/building_shell.h"
#include "game/economy/rocket/rocket_launch.h"
#include "game/foundation/signals.h"
#include "game/hud/haptics/haptic_manager.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/play_state/play_state_data.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {
namespace {

constexpr float kLaunchCameraSize = 8.5f;

}  // namespace

GoalBuilding& GoalBuilding::Build(GameObject& object, std::string_view modelName) {
    const BuildingShell shell = BuildingShell::Add(object);
    return object.AddComponent<GoalBuilding>(AddRocketLaunch(shell, shell.AddWorkingModel(modelName)));
}

void GoalBuilding::CompleteCurrentTask() {
    signalBus->Fire(CompleteGoalBuildingSignal{goalBuildingModel});
}

Task<> GoalBuilding::StartFlyAnimation() {
    co_await Delay(500ms);
    dragCamera->MoveCameraToHex(CubePosition(), 1s);
    dragCamera->SetCameraSize(kLaunchCameraSize);
    dragCamera->SetMoveCamera(false);
    // Matches the one second given to the camera move, so the launch begins as the camera arrives.
    co_await Delay(1000ms);
    hapticManager->UseHaptic(HapticPreset::Failure);
    launch.Play();
    // The launch clip lasts 2.2 seconds, so this wait ends slightly before the clip does.
    co_await Delay(2000ms);
}

std::unique_ptr<BuildingModel> GoalBuilding::OnInitializeModel(const PlayStateData& playState) {
    const int saved = playState.rocketCurrentTask;
    // The upper bound is the size itself, because that index means all tasks are done. With 5
    // tasks, a saved 7 becomes 5 and a saved -1 becomes 0.
    const int index = std::clamp(saved, 0, static_cast<int>(goalBuildingModel.Tasks().size()));
    if (index != saved) Log::Warning("[PlayState] The rocket has no task {}", saved);
    goalBuildingModel.SetCurrentTaskIndex(index);
    // `GetCurrentTask` throws once all tasks are done, so a finished rocket is built with a null
    // task.
    const GoalInfo* task = goalBuildingModel.IsCompleted() ? nullptr : &goalBuildingModel.GetCurrentTask();
    return modelBuilder->BuildGoal(BuildingData(), task);
}

void GoalBuilding::OnEnable() {
    if (HasModel()) Connectable().ResourceReceived.Subscribe(this, &GoalBuilding::ConnectableOnResourceReceived);
}

void GoalBuilding::OnDisable() {
    if (HasModel()) Connectable().ResourceReceived.Unsubscribe(this);
}

void GoalBuilding::ConnectableOnResourceReceived() {
    if (goalBuildingModel.IsReadyToCompleteTask()) CompleteCurrentTask();
}

}  // namespace tanwick::game
