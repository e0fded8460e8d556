#pragma once

#include "engine/scene/component.h"

namespace tanwick::game {

class GoalService;

/// Shows `target` while a goal waits to be claimed.
class GoalMarker final : public Component {
public:
    explicit GoalMarker(GameObject& target) : target(target) {}

private:
    void Start() override;
    void Refresh();

    Inject<GoalService> goalService;
    GameObject& target;
};

}  // namespace tanwick::game
