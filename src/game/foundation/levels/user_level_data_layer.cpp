#include "game/foundation/levels/user_level_data_layer.h"

#include <utility>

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
    if (auto saved = LoadRecord<UserLevelData>(levelsData)) data = *std::move(saved);
}

void UserLevelDataLayer::Serialize() const {
    SaveRecord(levelsData, data);
}

}  // namespace tanwick::game
