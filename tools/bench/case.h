#pragma once

#include <filesystem>
#include <string>

#include "engine/host/application.h"

namespace tanwick::bench {

enum class MapSize {
    /// The largest level of the chain, as it ships.
    Shipped,
    /// Four copies of it side by side, with the rocket of the first alone.
    Fourfold,
};

/// A data folder on which the largest level is being played with every tile open and every building linked as the
/// automatic player links them, goods flying. Each game started on it starts from the same save.
struct Case {
    ApplicationOptions options;
    /// The preferences as they were saved.
    std::string prefs;
    std::string level;
    int tiles = 0;
};

/// Makes the case in its own folder under `scratch`, which must be empty. Throws when the level cannot be played.
Case MakeCase(MapSize size, const std::filesystem::path& scratch, const std::filesystem::path& assets);
/// The case that `MakeCase` left in that folder.
Case SavedCase(const std::filesystem::path& scratch);

}  // namespace tanwick::bench
