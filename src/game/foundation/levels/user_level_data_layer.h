#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/prefs/user_data_provider.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

struct UserLevelData {
    /// GUIDs, in the order of completion.
    std::vector<std::string> completeLevels;
    /// Empty after the end of a level, and absent on a fresh installation.
    std::optional<std::string> currentLevelGuid;

    void Fields(JsonFields& f);
};

/// Keeps the player's progress through the levels. It is read once, and every change is written back at once.
class UserLevelDataLayer {
public:
    explicit UserLevelDataLayer(const UserLevelDataProvider& provider);

    std::string GetCurrentUserLevel() const { return data.currentLevelGuid.value_or(""); }
    /// A level has ended, and the next has not started.
    bool IsBetweenLevels() const { return data.currentLevelGuid == ""; }
    const std::vector<std::string>& GetCompleteLevels() const { return data.completeLevels; }

    void SetCurrentLevel(std::string levelGuid);
    void AddCompletedLevel(std::string levelGuid);
    /// Removes the entry at `startIndex` too.
    void RemoveLevelAfterIndex(int startIndex);

    /// In memory only.
    void Clear() { data = {}; }
    void Load();
    void Serialize() const;

private:
    StringPref levelsData;
    UserLevelData data;
};

}  // namespace tanwick::game
