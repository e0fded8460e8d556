#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace tanwick::services {

/// The JSON object in an optional file of the data folder. A file that is there but unusable is logged, and
/// counts as an empty object.
JsonValue ReadOperatorFile(std::string_view name);

/// A key that an operator's file may hold.
struct KnownKey {
    std::string name;
    /// For a section, the keys that it may hold in turn.
    std::optional<std::vector<std::string>> members;
};

/// Logs each key of the object `root` of an operator's file that the game does not know, by its path such as
/// "ads.availble", and never with its value.
void ReportUnknownKeys(std::string_view file, const JsonValue& root, const std::vector<KnownKey>& known);

/// The operator's settings.json, read at first use and reached with `Global`. It may hold secrets, so a complaint
/// names a key and never its value. Each section is a JSON record that names its section as `kSection`.
class OperatorSettings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    /// One section as a JSON record. A missing one gives the record's defaults; so does a faulty one, which is logged.
    template <JsonRecord Record>
    Record Section() const {
        const JsonValue* section = root.Find(Record::kSection);
        if (!section || section->IsNull()) return {};
        try {
            return Json::FromValue<Record>(*section);
        } catch (const JsonError& error) {
            ReportFault(Record::kSection, error);
            return {};
        }
    }

    /// Logs each key of the file that none of the sections lists: a section that is not one of them, or a key of one
    /// that its record does not read.
    template <JsonRecord... Sections>
    void ReportUnknownKeys() const {
        services::ReportUnknownKeys(kFileName, root,
                                    {KnownKey{std::string(Sections::kSection), Json::MemberNames<Sections>()}...});
    }

private:
    static void ReportFault(std::string_view section, const JsonError& error);

    JsonValue root = ReadOperatorFile(kFileName);
};

}  // namespace tanwick::services
