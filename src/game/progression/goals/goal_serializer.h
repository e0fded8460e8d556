#pragma once

#include <algorithm>
#include <vector>

#include "game/foundation/prefs/pref.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// The progress of one active goal.
struct GoalData {
    /// The goal's place in `GoalInfoProvider::CurrentLevelGoals`.
    int itemIndex = 0;
    bool isCompleted = false;
    int progressValue = 0;

    void Fields(JsonFields& f);
};

/// The "Goals" record. It does not name its level, so it must be reset whenever the level changes.
struct GoalUserData {
    /// The active goals, in the order in which they were started.
    std::vector<GoalData> data;
    bool areAllCompleted = false;
    bool isChestOpened = false;
    /// The highest index started so far.
    int lastItemIndex = 0;
    int completedGoalsCount = 0;

    void SetLastItemIndex(int index) { lastItemIndex = std::max(lastItemIndex, index); }
    void Fields(JsonFields& f);
};

/// Reads and writes the "Goals" record, without a flush.
class GoalSerializer {
public:
    /// An empty record where none is saved.
    GoalUserData Load() const;
    void Save(const GoalUserData& record) const;
    void Reset() const { Save({}); }

private:
    StringPref pref{"Goals"};
};

}  // namespace tanwick::game
