/*
 * Shows the rocket's current delivery as one task row under a line of marks, one mark per task.
 * Enabling the label rebuilds the marks, refreshes the row and subscribes to the model and the
 * building; disabling undoes the subscriptions. A completed task refreshes everything, while a new
 * connection only stops the pulse.
 */
#include "game/hud/labels/tasks/goal_world_space_ui.h"

#include <iterator>

#include "game/economy/rocket/goal_building.h"
#include "game/hud/labels/tasks/goal_task_state_ui.h"
#include "game/hud/labels/tasks/quest_task_ui.h"
#include "game/kit/kit.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::game {
namespace {

constexpr float kPulseScale = 1.25f;
constexpr Seconds kPulseTime = 0.5s;

}  // namespace

GoalWorldSpaceUI& GoalWorldSpaceUI::Build(GameObject& object) {
    object.SetName("RocketTasks");
    auto& ui = object.AddComponent<GoalWorldSpaceUI>(LabelPlacement{CornerEnum::Bottom});
    ui.taskStatesParent = kit::Row(object, 4).Named("TaskStates").Fit().At(Anchor::Center, {0, -34});
    ui.taskUI = kit::Widget(InstantiateInactive(QuestTaskUI::Build, object)).At(Anchor::Center, {0, 12});
    return ui;
}

void GoalWorldSpaceUI::Awake() {
    // Taken before any pulse has changed the scale, since UpdateAnimation resets the row to this
    // value.
    startScale = taskUI->transform().LocalScale();
}

void GoalWorldSpaceUI::OnEnable() {
    CreateTaskStates();
    UpdateTask();
    Model().TaskCompleted.Subscribe(this, &GoalWorldSpaceUI::UpdateTask);
    Building().Connectable().ConnectionCreated.Subscribe(this, &GoalWorldSpaceUI::UpdateAnimation);
}

void GoalWorldSpaceUI::OnDisable() {
    UpdateAnimation();
    Model().TaskCompleted.Unsubscribe(this);
    Building().Connectable().ConnectionCreated.Unsubscribe(this);
}

void GoalWorldSpaceUI::CreateTaskStates() {
    for (GameObject& old : taskStatesParent->Children()) old.Destroy();
    taskStates.resize(Model().Tasks().size());
    // Every slot is overwritten here, so no pointer to a mark destroyed above survives in the
    // vector.
    for (GoalTaskStateUI*& mark : taskStates) mark = &Instantiate(GoalTaskStateUI::Build, *taskStatesParent);
}

void GoalWorldSpaceUI::UpdateTask() {
    UpdateAnimation();
    // The row subscribes to its storage when enabled and unsubscribes when disabled, so it must be
    // off while the storage is swapped. Otherwise it would stay subscribed to the old one.
    taskUI->gameObject().SetActive(false);
    if (!Model().IsCompleted()) {
        taskUI->SetStorage(Building().Storages().at(0));
        taskUI->gameObject().SetActive(true);
        if (!Building().Connectable().IsConnected()) {
            // Grows to 1.25 times the start scale in half a second, then shrinks back, and repeats
            // until UpdateAnimation kills it.
            pulse = ScaleTo(taskUI->transform(), kPulseScale * startScale, kPulseTime)
                        .SetLoops(Tween::kForever, LoopType::Yoyo);
        }
    }
    for (int i = 0; i < std::ssize(taskStates); ++i) {
        taskStates[i]->StateView().SetCurrent(UIExtensions::GetTaskState(Model(), i));
    }
}

void GoalWorldSpaceUI::UpdateAnimation() {
    pulse.Kill();
    taskUI->transform().SetLocalScale(startScale);
}

GoalBuildingModel& GoalWorldSpaceUI::Model() const {
    return dynamic_cast<GoalBuilding&>(Building()).GoalBuildingModel();
}

}  // namespace tanwick::game
