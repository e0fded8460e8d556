/*
 * Maps the goal records to named JSON fields and moves the whole record between memory and its
 * preference. GoalUserData nests GoalData through `data`, and Load falls back to the default
 * members when LoadRecord yields nothing.
 */
#include "game/progression/goals/goal_serializer.h"

#include "engine/core/log.h"
#include "game/foundation/prefs/saved_record.h"

namespace tanwick::game {

void GoalData::Fields(JsonFields& f) {
    f("itemIndex", itemIndex)("isCompleted", isCompleted)("progressValue", progressValue);
}

void GoalUserData::Fields(JsonFields& f) {
    f("data", data);
    f("areAllCompleted", areAllCompleted);
    f("isChestOpened", isChestOpened);
    f("lastItemIndex", lastItemIndex);
    f("completedGoalsCount", completedGoalsCount);
}

GoalUserData GoalSerializer::Load() const {
    if (auto saved = LoadRecord<GoalUserData>(pref)) return *saved;
    Log::Info("[Goals] Loaded nothing...");
    return {};
}

void GoalSerializer::Save(const GoalUserData& record) const {
    SaveRecord(pref, record);
}

}  // namespace tanwick::game
