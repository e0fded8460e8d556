#pragma once

#include "STATEVIEW"
#include "engine/scene/component.h"

namespace tanwick::game {

/// The mark of one of the rocket's tasks.
class GoalTaskStateUI final : public Component {
public:
    enum class State { Future, Current, Done };

    static GoalTaskStateUI& Build(GameObject& object);

    game::StateView<State>& StateView() { return stateView; }

private:
    game::StateView<State> stateView;
};

}  // namespace tanwick::game
