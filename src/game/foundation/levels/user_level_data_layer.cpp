/*
 * Loads the saved progress in the constructor and writes the whole record back after each change.
 * A record that cannot be read leaves data as it was and a reason in damage; Rebuild has to run
 * before the other changes, as their write would replace the damaged record.
 */
#include "game/foundation/levels/user_level_data_layer.h"

#include <utility>

#include "engine/core/log.h"
#include "game/foundation/prefs/saved_record.h"

namespace tanwick::game {

void UserLevelData::Fields(JsonFields& f) {
    f("completeLevels", completeLevels);
    f("currentLevelGuid", currentLevelGuid);
}

UserLevelDataLayer::UserLevelDataLayer(const UserLevelDataProvider& provider) : levelsData(provider.levelsData) {
    Load();
}

void UserLevelDataLayer::SetCurrentLevel(std::string levelGuid) {
    data.currentLevelGuid = std::move(levelGuid);
    Serialize();
}

void UserLevelDataLayer::AddCompletedLevel(std::string levelGuid) {
    data.completeLevels.push_back(std::move(levelGuid));
    Serialize();
}

void UserLevelDataLayer::RemoveLevelAfterIndex(int startIndex) {
    // Keeps the first startIndex entries: 1 leaves A of A, B, C. The check stops resize from
    // padding a shorter list with empty GUIDs.
    if (startIndex < std::ssize(data.completeLevels)) data.completeLevels.resize(startIndex);
    Serialize();
}

void UserLevelDataLayer::Load() {
    damage.reset();
    // Nothing saved is not damage: a fresh installation starts with empty data.
    if (!levelsData.IsSet()) return;
    std::optional<std::string> problem;
    if (auto saved = ReadRecord<UserLevelData>(levelsData, &problem)) {
        data = *std::move(saved);
    } else if (!levelsData.IsSet()) {
        // A number in its place is logged and deleted by the preferences as it is read.
        damage = "it is not a text";
    } else {
        damage = problem.value_or("it is empty");
    }
}

void UserLevelDataLayer::Rebuild(UserLevelData rebuilt, std::string_view source) {
    Log::Warning("[Save] \"{}\" is damaged and is rebuilt from {}: {}", levelsData.Key(), source, damage.value_or(""));
    data = std::move(rebuilt);
    damage.reset();
    Serialize();
}

void UserLevelDataLayer::Serialize() const {
    SaveRecord(levelsData, data);
}

}  // namespace tanwick::game
