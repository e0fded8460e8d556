#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/host/safe_file.h"

namespace tanwick {

/// Integers and texts by key, kept between runs. Changes reach the disk only by `Flush`, which the application
/// also calls when it loses focus and when it quits.
class Preferences {
public:
    explicit Preferences(std::filesystem::path path);

    /// A key that is missing gives the fallback. So does one that holds the other kind of value, which is damaged:
    /// it is logged and deleted.
    int GetInt(std::string_view key, int fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// A failure is logged and answers false; the changes stay in memory for the next flush.
    bool Flush();
    /// Flushes after `change` and not during it, so that the file holds all of the change or none of it.
    bool FlushTogether(const std::function<void()>& change);
    /// One flat JSON object, as the file holds it.
    std::string ToJson() const;

    /// The moment to store state that is kept elsewhere, so that all that is saved belongs together.
    Event<> BeforeFlush;

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    const T* Find(std::string_view key);
    void Set(std::string_view key, Value value);
    bool Read(const std::string& text);

    SafeFile file;
    Values values;
    bool changed = false;
    bool flushing = false;
};

inline Preferences& Prefs() {
    return Global<Preferences>();
}

}  // namespace tanwick
