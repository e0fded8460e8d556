#pragma once

#include <optional>
#include <string>

namespace tanwick::game {

class BuildingsSettings;
struct MapData;

/// Why no map can be built from the records, in words for whoever made them; nothing when one can.
std::optional<std::string> FindMapFault(const MapData& map, const BuildingsSettings& settings);

}  // namespace tanwick::game
