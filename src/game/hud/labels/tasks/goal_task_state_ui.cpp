#include "game/hud/labels/tasks/goal_task_state_ui.h"

#include "game/hud/labels/label_widgets.h"
#include "game/kit/kit.h"

namespace tanwick::game {

GoalTaskStateUI& GoalTaskStateUI::Build(GameObject& object) {
    kit::Widget(object).Named("TaskState").Size(26);
    auto& ui = object.AddComponent<GoalTaskStateUI>();
    const auto dot = [&](const char* name, Color color, Color rim) {
        const auto box = kit::Box(object, name).Fill();
        labels::Disc(box, 26, color, rim);
        return box;
    };
    ui.stateView = game::StateView<State>({
        {State::Future, {dot("Future", theme::kDisabled, theme::kInk)}},
        {State::Current, {dot("Current", theme::kOrange, theme::kInk)}},
        {State::Done, {kit::Icon(object, "icons/check", 34).Named("Done").At(Anchor::Center)}},
    });
    return ui;
}

}  // namespace tanwick::game
