#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/foundation/prefs/pref.h"

namespace tanwick::game {

/// Says that the record under `key` is passed over.
void LogDamagedSave(std::string_view key, std::string_view problem);

/// The record saved under a key, read without a word: none where nothing is saved or what is saved cannot be read,
/// and then `problem`, if given, says what is wrong with it.
template <class Record>
std::optional<Record> ReadRecord(const StringPref& pref, std::optional<std::string>* problem = nullptr) {
    const std::string text = pref.Value();
    if (text.empty()) return std::nullopt;
    try {
        return Json::FromJson<Record>(text);
    } catch (const JsonError& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

/// The record saved under a key. A damaged one is logged and deleted, so that it cannot stop the game and is not
/// met again.
template <class Record>
std::optional<Record> LoadRecord(const StringPref& pref) {
    std::optional<std::string> problem;
    auto record = ReadRecord<Record>(pref, &problem);
    if (problem) {
        LogDamagedSave(pref.Key(), *problem);
        pref.Delete();
    }
    return record;
}

/// Changes the preferences in memory, without a flush.
template <class Record>
void SaveRecord(const StringPref& pref, const Record& record) {
    pref.SetValue(Json::AsJson(record));
}

}  // namespace tanwick::game
