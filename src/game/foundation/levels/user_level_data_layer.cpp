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
    if (startIndex < std::ssize(data.completeLevels)) data.completeLevels.resize(startIndex);
    Serialize();
}

void UserLevelDataLayer::Load() {
    damage.reset();
    if (!levelsData.IsSet()) return;
    // A number in its place is logged and deleted by the preferences as it is read.
    const std::string text = levelsData.Value();
    if (!levelsData.IsSet()) {
        damage = "it is not a text";
    } else if (text.empty()) {
        damage = "it is empty";
    } else {
        try {
            data = Json::FromJson<UserLevelData>(text);
        } catch (const JsonError& error) {
            damage = error.what();
        }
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
