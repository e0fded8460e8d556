/*
 * Chooses between a delivered JSON text and the built-in asset each time an owner reads a key,
 * caching the parsed tree of each. A JsonError from parsing or from the reader itself leads from
 * the first to the second.
 */
#include "game/sdk/config/remote_json.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tanwick::game {

void RemoteJson::Deliver(std::string text) {
    deliveredText = std::move(text);
    // Without this a tree cached from an earlier text would still be served.
    delivered.reset();
}

const JsonValue& RemoteJson::LevelEntry(const JsonValue& table, std::string_view levelName) {
    const JsonValue* entry = table.Find(levelName);
    // A null entry counts as missing, so a delivered table without the level falls back to the
    // built-in one.
    if (!entry || entry->IsNull()) throw JsonError(fmt::format("no entry for \"{}\"", levelName));
    return *entry;
}

void RemoteJson::Visit(const std::function<void(const JsonValue&)>& read) const {
    if (deliveredText) {
        try {
            if (!delivered) delivered = JsonValue::Parse(*deliveredText);
            return read(*delivered);
        } catch (const JsonError& fault) {
            // Several owners may read the same value, and each in several scenes: one line says it.
            if (reported.insert(fault.what()).second) ReportBadRemoteValue(key, fault);
        }
    }

    const std::string path = fmt::format("remote/{}.json", key);
    try {
        if (!builtIn) builtIn = JsonValue::Parse(Resources::ReadText(path));
        read(*builtIn);
    } catch (const JsonError& fault) {
        throw AssetError(path, fault.what());
    }
}

void ReportBadRemoteValue(std::string_view key, const JsonError& fault) {
    Log::Error("[RemoteConfig] \"{}\" is ignored and its built-in default is used: {}", key, fault.what());
}

}  // namespace tanwick::game
