#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/foundation/prefs/pref.h"

namespace tanwick::game {

/// Says that the record under `key` is passed over.
void LogDamagedSave(std::string_view key, std::string_view problem);

/// The record saved under a key. A damaged one is logged and deleted, so that it cannot stop the game and is not
/// met again.
template <class Record>
std::optional<Record> LoadRecord(const StringPref& pref) {
    const std::string text = pref.Value();
    if (text.empty()) return std::nullopt;
    try {
        return Json::FromJson<Record>(text);
    } catch (const JsonError& error) {
        LogDamagedSave(pref.Key(), error.what());
        pref.Delete();
        return std::nullopt;
    }
}

/// Changes the preferences in memory, without a flush.
template <class Record>
void SaveRecord(const StringPref& pref, const Record& record) {
    pref.SetValue(Json::AsJson(record));
}

}  // namespace tanwick::game
