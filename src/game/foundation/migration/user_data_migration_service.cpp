/*
 * Runs the steps between the version of the saved data and the current one, then stores the
 * current version. StartingVersion infers where to begin from which preferences are set. The steps
 * edit preferences in place; for JSON records they go through EditRecord, which loads one, changes
 * it and saves it, or deletes it if it is not an object.
 */
#include "game/foundation/migration/user_data_migration_service.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/host/device.h"
#include "game/foundation/prefs/saved_record.h"
#include "game/foundation/prefs/user_data_provider.h"

namespace tanwick::game {
namespace {

// A missing member, or one that is not an array, gives an empty span. The span points into the
// record, so it must not be used after the record is changed.
std::span<const JsonValue> ItemsOf(const JsonValue& record, std::string_view key) {
    const JsonValue* member = record.Find(key);
    const auto* items = member ? member->If<JsonValue::Array>() : nullptr;
    return items ? std::span(*items) : std::span<const JsonValue>();
}

bool HasFlag(const JsonValue& record, std::string_view key) {
    const JsonValue* member = record.Find(key);
    return member && *member == JsonValue(true);
}

/// The members that `edit` does not touch stay as they are.
void EditRecord(const StringPref& pref, void (*edit)(JsonValue&)) {
    if (pref.Value().empty()) return;
    std::optional<JsonValue> record = LoadRecord<JsonValue>(pref);
    if (record && record->If<JsonValue::Object>()) {
        edit(*record);
        return SaveRecord(pref, *record);
    }
    if (record) LogDamagedSave(pref.Key(), "expected an object");
    pref.Delete();
}

/// Upgrades were saved by GUID, and were bought in the order of their ids.
void NumberBoughtUpgrades(JsonValue& upgrades) {
    const auto count = static_cast<int>(ItemsOf(upgrades, "boughtItemsGuids").size());
    if (count == 0) return;
    JsonValue ids;
    // Three GUIDs become the ids 1, 2, 3; the GUIDs themselves are not looked at.
    for (int id = 1; id <= count; ++id) ids.Append(id);
    upgrades.Set("boughtItemsGuids", ids);
}

void CountCompletedQuests(JsonValue& playState) {
    // A quest counts as completed if it was activated once and is no longer active.
    const auto completed = std::ranges::count_if(ItemsOf(playState, "quests"), [](const JsonValue& quest) {
        return HasFlag(quest, "activatedOnce") && !HasFlag(quest, "isActive");
    });
    playState.Set("completedQuestsAmount", static_cast<int>(completed));
}

void Migrate_1_0_2_To_1_1_0(const UserDataProvider& data) {
    EditRecord(data.levelUserDataProvider.levelUpgrades, NumberBoughtUpgrades);
    EditRecord(data.levelUserDataProvider.levelState, CountCompletedQuests);
    if (data.levelUserDataProvider.currentCycledIndex.Value() > 0) {
        data.tutorialUserDataProvider.goalsGuide.SetValue(true);
        data.tutorialUserDataProvider.softUpgradesGuide.SetValue(true);
    }
}

/// That version changed no layout.
void Migrate_1_1_0_To_1_1_1(const UserDataProvider& /*data*/) {}

/// The step at index i leads from version i to the next, so their number is the current version.
constexpr std::array kSteps{Migrate_1_0_2_To_1_1_0, Migrate_1_1_0_To_1_1_1};
constexpr int kCurrentVersion = kSteps.size();

int StartingVersion(const UserDataProvider& data) {
    // The order of the checks matters: gameVersion outranks a saved play state, which outranks
    // SavedVersion. With none of them set there is nothing to migrate, and the result is the
    // current version.
    if (data.gameVersion.IsSet()) return 1;
    if (data.levelUserDataProvider.levelState.IsSet()) return 0;
    return data.SavedVersion.IsSet() ? data.SavedVersion.Value() : kCurrentVersion;
}

}  // namespace

void UserDataMigrationService::TryMigrateUserData() const {
    if (userDataProvider.SavedVersion.Value() == kCurrentVersion) return;
    // From 0 both steps run, from 1 just the second. The max keeps a negative SavedVersion from
    // becoming an index.
    for (int step = std::max(StartingVersion(userDataProvider), 0); step < kCurrentVersion; ++step) {
        kSteps.at(step)(userDataProvider);
    }
    userDataProvider.SavedVersion.SetValue(kCurrentVersion);
    userDataProvider.gameVersion.SetValue(ApplicationVersion());
}

}  // namespace tanwick::game
