/*
 * Shows the deliveries of a quest building and follows the quest's active state while enabled. The
 * list is made once, in OnInitialized, which has to run before the label is first enabled, because
 * OnEnable already uses it.
 */
#include "game/hud/labels/tasks/quest_world_space_ui.h"

#include "engine/scene/game_object.h"
#include "game/economy/quests/quest_building.h"
#include "game/hud/labels/tasks/quest_task_ui.h"

namespace tanwick::game {

QuestWorldSpaceUI& QuestWorldSpaceUI::Build(GameObject& object) {
    object.SetName("QuestTasks");
    return object.AddComponent<QuestWorldSpaceUI>(LabelPlacement{CornerEnum::Bottom});
}

void QuestWorldSpaceUI::OnInitialized() {
    const bool single = Model().Tasks().size() == 1;
    tasksUI = Instantiate(single ? QuestTasks::BuildSingle : QuestTasks::BuildSeveral, gameObject());
    tasksUI->SetupStorages(Building().Connectable().InTransfers());
}

void QuestWorldSpaceUI::OnEnable() {
    UpdateVisibility();
    Model().ActiveChanged.Subscribe(this, &QuestWorldSpaceUI::UpdateVisibility);
}

void QuestWorldSpaceUI::OnDisable() {
    Model().ActiveChanged.Unsubscribe(this);
}

void QuestWorldSpaceUI::UpdateVisibility() {
    // Switches only the child list. Turning off this object instead would trigger OnDisable and
    // end the subscription that brings the list back.
    tasksUI->gameObject().SetActive(Model().IsActive());
}

QuestModel& QuestWorldSpaceUI::Model() const {
    return dynamic_cast<QuestBuilding&>(Building()).QuestModel();
}

}  // namespace tanwick::game
