#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/json.h"

namespace tanwick::game {

/// A remote key whose value is a JSON text; its built-in default is assets/remote/KEY.json. A delivered text that its
/// owner cannot use is logged, and the default is read instead; an unusable default throws `AssetError`.
/// Each text is parsed once, however often it is read.
class RemoteJson {
public:
    /// What an owner asks of a value beyond its shape: `{"a known level", HasKnownLevel}`. Of a value made of parts
    /// it may instead say which part falls short and how, and nothing while all hold: `{.fault = FindFault}`.
    template <class T>
    struct Requirement {
        std::string_view description;
        std::function<bool(const T&)> holds;
        std::function<std::optional<std::string>(const T&)> fault;
    };

    explicit RemoteJson(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    void Deliver(std::string text);

    template <class T>
    T Read(JsonReader reader, const Requirement<T>& requirement = {}) const {
        T result{};
        Visit([&](const JsonValue& root) { result = Convert(JsonInput(root, reader), requirement); });
        return result;
    }

    /// One level's entry of a table by level file name. The other levels are not looked at.
    template <class T>
    T ReadLevel(std::string_view levelName, const Requirement<T>& requirement = {}) const {
        T result{};
        Visit([&](const JsonValue& root) {
            const JsonInput table(root, JsonReader::Full);
            result = Convert(table.Member(levelName, LevelEntry(root, levelName)), requirement);
        });
        return result;
    }

private:
    template <class T>
    static T Convert(const JsonInput& input, const Requirement<T>& requirement) {
        T value{};
        JsonCodec<T>::Read(input, value);
        if (requirement.holds && !requirement.holds(value)) {
            input.Fail("expected " + std::string(requirement.description));
        }
        if (requirement.fault) {
            if (const std::optional<std::string> fault = requirement.fault(value)) input.Fail(*fault);
        }
        return value;
    }

    static const JsonValue& LevelEntry(const JsonValue& table, std::string_view levelName);
    /// Offers `read` the delivered value, and the default if there is none or `read` throws `JsonError`.
    void Visit(const std::function<void(const JsonValue&)>& read) const;

    std::string key;
    std::optional<std::string> deliveredText;
    mutable std::optional<JsonValue> delivered;
    mutable std::optional<JsonValue> builtIn;
    mutable std::set<std::string, std::less<>> reported;
};

/// Logs that a delivered value is passed over.
void ReportBadRemoteValue(std::string_view key, const JsonError& fault);

}  // namespace tanwick::game
