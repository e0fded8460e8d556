#pragma once

#include <optional>
#include <string>
#include <string_view>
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

/// Keeps the player's progress through the levels. It is read once, and every change is written back at once. A saved
/// record that cannot be read is kept until the level service has rebuilt it from what else is saved.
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

    /// Why the saved record could not be read; none once it was read, rebuilt, or where nothing was saved.
    const std::optional<std::string>& Damage() const { return damage; }
    /// Takes the place of the damaged record, and says so with what it was rebuilt from.
    void Rebuild(UserLevelData rebuilt, std::string_view source);

private:
    StringPref levelsData;
    UserLevelData data;
    std::optional<std::string> damage;
};

}  // namespace tanwick::game
