/*
 * Reads the operator's JSON files so that a bad one costs only a log line: callers get an empty
 * object and go on with defaults. Keys are checked separately, against lists that the caller
 * supplies.
 */
#include "services/operator_settings.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/host/application.h"

namespace tanwick::services {

JsonValue ReadOperatorFile(std::string_view name) {
    const std::filesystem::path file = Application::Current().Options().dataDir / name;
    std::error_code ignored;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent, and nothing is logged.
    if (!std::filesystem::exists(file, ignored)) return JsonValue::Object{};

    try {
        const std::optional<std::string> text = ReadFile(file);
        // Thrown so that an unreadable file, malformed JSON and a root that is not an object share
        // the one handler below.
        if (!text) throw JsonError("it cannot be read");
        JsonValue root = JsonValue::Parse(*text);
        if (!root.If<JsonValue::Object>()) throw JsonError("expected an object");
        return root;
    } catch (const JsonError& error) {
        Log::Error("[Settings] {} is ignored and the defaults are used: {}", file.string(), error.what());
        return JsonValue::Object{};
    }
}

void ReportUnknownKeys(std::string_view file, const JsonValue& root, const std::vector<KnownKey>& known) {
    const auto unknown = [&](const std::string& path) {
        Log::Error("[Settings] \"{}\" in {} is not a known key and is ignored", path, file);
    };
    const auto* members = root.If<JsonValue::Object>();
    if (!members) return;
    for (const auto& [key, value] : *members) {
        const auto found = std::ranges::find(known, key, &KnownKey::name);
        if (found == known.end()) {
            unknown(key);
            continue;
        }
        const auto* within = value.If<JsonValue::Object>();
        // A key without a member list is accepted whatever it holds, and a section whose value is
        // not an object has no members to compare.
        if (!found->members || !within) continue;
        for (const JsonValue::Member& member : *within) {
            // Only one level is looked into: "ads.gap" would be reported, but not a key inside an
            // object under "ads.available".
            if (std::ranges::count(*found->members, member.key) == 0) unknown(key + '.' + member.key);
        }
    }
}

void OperatorSettings::ReportFault(std::string_view section, const JsonError& error) {
    Log::Error("[Settings] \"{}\" in {} is ignored and the defaults are used: {}", section, kFileName, error.what());
}

}  // namespace tanwick::services
