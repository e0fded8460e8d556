/*
 * Builds a mark with one picture for each of three states, two discs of different colour and a
 * check icon, and derives a task's state from its position relative to the model's current task.
 */
#include "game/hud/labels/tasks/goal_task_state_ui.h"

#include "game/economy/rocket/goal_building_model.h"
#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {

GoalTaskStateUI& GoalTaskStateUI::Build(GameObject& object) {
    kit::Widget(object).Named("TaskState").Size(26);
    auto& ui = object.AddComponent<GoalTaskStateUI>();
    const auto dot = [&](const char* name, Color color) {
        const auto box = kit::Box(object, name).Fill();
        labels::Disc(box, 26, color, theme::kInk);
        return box;
    };
    ui.stateView.Add(State::Future, {dot("Future", theme::kDisabled)})
        .Add(State::Current, {dot("Current", theme::kOrange)})
        .Add(State::Done, {kit::Icon(object, "icons/check", 34).Named("Done").At(Anchor::Center)});
    return ui;
}

// With a current index of 2, tasks 0 and 1 are Done, task 2 is Current and task 3 is Future.
GoalTaskStateUI::State UIExtensions::GetTaskState(const GoalBuildingModel& goalBuildingModel, int taskIndex) {
    using enum GoalTaskStateUI::State;
    const int current = goalBuildingModel.CurrentTaskIndex();
    if (taskIndex == current) return Current;
    return taskIndex < current ? Done : Future;
}

}  // namespace tanwick::game
