/*
 * Keeps numbers and texts in a map and stores them as one JSON object. Loading goes through
 * `Read`, the getters and setters work on the map alone, and `Flush` saves it if `changed` is set.
 * A value of the wrong type is logged and dropped, so that its key falls back to the caller's
 * default.
 */
#include "engine/host/preferences.h"

#include <cstdint>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace tanwick {
namespace {

// Signed and unsigned values are each tested in their own type, so 3000000000 is refused instead
// of wrapping round to a negative number.
bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    file.Load([this](const std::string& text) { return Read(text); });
}

// The pointer leads into the map and holds only until its entry goes, so the getters copy the
// value at once. Erasing a damaged entry also means that it is logged only once.
template <class T>
const T* Preferences::Find(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    if (const T* value = std::get_if<T>(&found->second)) return value;
    Log::Error("[Prefs] \"{}\" is damaged and is deleted: it holds {} where {} is expected", key,
               std::holds_alternative<int>(found->second) ? "a number" : "a text",
               std::is_same_v<T, int> ? "a number" : "a text");
    values.erase(found);
    changed = true;
    return nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [place, added] = values.try_emplace(std::string(key));
    // An unchanged value causes no save. A new key does, even if its value equals the default that
    // `try_emplace` has just put there.
    if (!added && place->second == value) return;
    place->second = std::move(value);
    changed = true;
}

void Preferences::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

void Preferences::DeleteAll() {
    values.clear();
    changed = true;
}

bool Preferences::Flush() {
    // A handler of BeforeFlush may ask for a flush itself; the one under way serves it.
    if (std::exchange(flushing, true)) return true;
    // The handlers run before `changed` is tested, so what they set goes into this same save.
    BeforeFlush.Raise();
    flushing = false;

    // A failed save leaves `changed` set, and the next flush tries again.
    if (changed && file.Save(ToJson() + '\n')) changed = false;
    return !changed;
}

bool Preferences::FlushTogether(const std::function<void()>& change) {
    // While `flushing` is set, a `Flush` inside `change` returns at once, so all its changes go
    // into one save. Within a flush already under way the old value stays true, and the outer
    // flush does the saving.
    const bool wasFlushing = std::exchange(flushing, true);
    Guarded(change);
    flushing = wasFlushing;
    return Flush();
}

std::string Preferences::ToJson() const {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&](const auto& held) { object[key] = held; }, value);
    }
    return object.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Preferences::Read(const std::string& text) {
    const auto object = nlohmann::json::parse(text, nullptr, false);
    // A text that cannot be parsed gives a discarded value, which is no object either. `values` is
    // untouched until the whole text has been read.
    if (!object.is_object()) return false;

    // A value of the wrong type costs only its own key: the rest is newer than the backup.
    Values read;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            read[key] = value.get<std::string>();
        } else if (IsInt(value)) {
            read[key] = value.get<int>();
        } else {
            Log::Error("[Prefs] \"{}\" is damaged and is deleted: {} is neither a text nor a 32-bit integer", key,
                       value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 40));
            // Makes the next flush write the file without this key.
            changed = true;
        }
    }
    values = std::move(read);
    return true;
}

}  // namespace tanwick
