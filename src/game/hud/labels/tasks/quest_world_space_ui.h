#pragma once

#include "game/hud/labels/label_base.h"

namespace tanwick::game {

class QuestModel;
class QuestTasks;

/// What a quest site still needs, while its quest is active.
class QuestWorldSpaceUI final : public BuildingUIBase {
public:
    static QuestWorldSpaceUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

    void OnInitialized() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateVisibility();
    QuestModel& Model() const;

    Ref<QuestTasks> tasksUI;
};

}  // namespace tanwick::game
