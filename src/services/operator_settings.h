#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace tanwick::services {

/// The JSON object in an optional file of the data folder. A file that is there but unusable is logged, and
/// counts as an empty object.
JsonValue ReadOperatorFile(std::string_view name);

/// The operator's settings.json, read at first use and reached with `Global`. It may hold secrets, so a complaint
/// names a key and never its value.
class OperatorSettings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    /// One section as a JSON record. A missing one gives the record's defaults; so does a faulty one, which is logged.
    template <class Record>
    Record Section(std::string_view name) const {
        const JsonValue* section = root.Find(name);
        if (!section || section->IsNull()) return {};
        try {
            return Json::FromValue<Record>(*section);
        } catch (const JsonError& error) {
            ReportFault(name, error);
            return {};
        }
    }

private:
    static void ReportFault(std::string_view section, const JsonError& error);

    JsonValue root = ReadOperatorFile(kFileName);
};

}  // namespace tanwick::services
