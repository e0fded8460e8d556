/*
 * Builds the configuration record from the delivered JSON and lists its key names. Both jobs pass
 * a visitor through VisitKeys, so a key must be named there to be read or listed, and each visitor
 * has one overload for plain fields and one for RemoteJson.
 */
#include "game/sdk/config/game_config.h"

#include <optional>
#include <string_view>
#include <utility>

namespace tanwick::game {
namespace {

/// Takes the delivered keys one by one, so that a bad value costs only its own key.
class KeyReader {
public:
    explicit KeyReader(const JsonValue& delivered) : delivered(delivered) {}

    template <class T>
    void operator()(std::string_view key, T& field) const {
        if (std::optional<T> value = Find<T>(key)) field = std::move(*value);
    }

    void operator()(RemoteJson& field) const {
        // Only the text is stored here; whether it parses shows when an owner reads the key.
        if (auto text = Find<std::string>(field.Key())) field.Deliver(std::move(*text));
    }

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        try {
            if (const JsonValue* value = delivered.Find(key)) return Json::FromValue<T>(*value);
        } catch (const JsonError& fault) {
            ReportBadRemoteValue(key, fault);
        }
        return std::nullopt;
    }

    const JsonValue& delivered;
};

/// Lists the names of the keys.
struct KeyNames {
    std::vector<std::string>* names;

    void operator()(std::string_view key, const auto& /*field*/) const { names->emplace_back(key); }
    void operator()(const RemoteJson& field) const { names->push_back(field.Key()); }
};

}  // namespace

QuillonGameConfig QuillonGameConfig::From(const JsonValue& delivered) {
    QuillonGameConfig config;
    config.VisitKeys(KeyReader(delivered));
    return config;
}

std::vector<std::string> QuillonGameConfig::Keys() {
    std::vector<std::string> names;
    // VisitKeys needs an object, so a temporary serves; the names are copied out of it.
    QuillonGameConfig().VisitKeys(KeyNames{&names});
    return names;
}

}  // namespace tanwick::game
