#pragma once

#include <string>
#include <string_view>

#include "engine/core/context.h"
#include "engine/core/resources.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

/// Reads assets/settings/NAME.json. Throws an `AssetError` that names the file and the member at fault.
template <class Record>
Record ReadSettings(std::string_view name) {
    return Resources::ReadJson<Record>("settings/" + std::string(name) + ".json");
}

/// The one record of its type, read from the file `Record::kFileName` at first use and kept for the process.
template <class Record>
const Record& Settings() {
    struct Loaded {
        Record record = ReadSettings<Record>(Record::kFileName);
    };
    return Global<Loaded>().record;
}

/// Loads and binds the records that any service may ask for.
void InstallSettings(Container& container);

}  // namespace tanwick::game
