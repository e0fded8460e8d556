#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/hud/labels/label_base.h"

namespace tanwick::game {

class GoalBuildingModel;
class GoalTaskStateUI;
class QuestTaskUI;

/// The rocket's current delivery, which pulses until something is linked to it, and a mark for each of its tasks.
class GoalWorldSpaceUI final : public BuildingUIBase {
public:
    static GoalWorldSpaceUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CreateTaskStates();
    void UpdateTask();
    /// Ends the pulse.
    void UpdateAnimation();
    GoalBuildingModel& Model() const;

    Ref<QuestTaskUI> taskUI;
    Ref<GameObject> taskStatesParent;
    std::vector<GoalTaskStateUI*> taskStates;
    Tween pulse;
    Vec3 startScale{1};
};

}  // namespace tanwick::game
