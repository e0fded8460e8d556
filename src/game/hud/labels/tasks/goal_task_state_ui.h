/*
 * Declares the mark for a single task and the function that picks its state. The mark does not
 * follow the model itself: its owner sets the state through StateView.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/hud/views/state_view.h"

namespace tanwick::game {

class GoalBuildingModel;

/// The mark of one of the rocket's tasks.
class GoalTaskStateUI final : public Component {
public:
    enum class State { Future, Current, Done };

    static GoalTaskStateUI& Build(GameObject& object);

    game::StateView<State>& StateView() { return stateView; }

private:
    game::StateView<State> stateView;
};

namespace UIExtensions {
GoalTaskStateUI::State GetTaskState(const GoalBuildingModel& goalBuildingModel, int taskIndex);
}

}  // namespace tanwick::game
