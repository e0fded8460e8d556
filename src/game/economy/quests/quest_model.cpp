/*
 * Stores the new state before raising an event, so handlers that read the model already see it.
 */
#include "game/economy/quests/quest_model.h"

namespace tanwick::game {

void QuestModel::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    ActiveChanged.Raise();
}

void QuestModel::Complete(float time) {
    repeatCompletedTime = time;
    SetIsActive(false);
    Completed.Raise();
}

}  // namespace tanwick::game
