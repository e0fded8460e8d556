/*
 * Keeps one record in memory and mirrors it to the preferences: loading replaces the copy when
 * something is stored, and both setters change the copy and then write the whole of it back.
 */
#include "game/progression/upgrades/level_upgrades_data_layer.h"

#include <utility>

#include "engine/core/log.h"
#include "game/foundation/prefs/saved_record.h"
#include "game/foundation/prefs/user_data_provider.h"

namespace tanwick::game {

void LevelUpgradesData::Fields(JsonFields& f) {
    f("levelGuid", levelGuid)("boughtItemsGuids", boughtItemsGuids);
}

LevelUpgradesDataLayer& LevelUpgradesDataLayer::Load() {
    if (auto saved = LoadRecord<LevelUpgradesData>(userDataProvider.levelUserDataProvider.levelUpgrades)) {
        data = std::move(*saved);
        Log::Info("[LevelUpgrades] Loading {}", data.levelGuid.value_or(""));
    } else {
        // `data` stays as it was, so a first load leaves it empty, with no `levelGuid`.
        Log::Info("[LevelUpgrades] Loading nothing");
    }
    return *this;
}

void LevelUpgradesDataLayer::SetBought(int id) {
    data.boughtItemsGuids.push_back(id);
    Serialize();
}

void LevelUpgradesDataLayer::SetCurrentLevelGuid(std::string guid) {
    data.levelGuid = std::move(guid);
    Serialize();
}

void LevelUpgradesDataLayer::Serialize() const {
    SaveRecord(userDataProvider.levelUserDataProvider.levelUpgrades, data);
}

}  // namespace tanwick::game
