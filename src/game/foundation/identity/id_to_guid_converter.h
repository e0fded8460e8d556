#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tanwick::game {

enum class GuidKind { Resource, Building, InventoryItem };

/// The fixed table between the readable ids of configuration ("forest", "item_saw") and the GUIDs that the game
/// and its saves use. Matching is exact.
namespace IdToGuidConverter {

/// What is not in the table, such as a GUID, comes back unchanged.
std::string GetGuid(std::string_view jsonId);
/// The other way, likewise.
std::string GetId(std::string_view guid);
std::optional<GuidKind> KindOf(std::string_view guid);

}  // namespace IdToGuidConverter

}  // namespace tanwick::game
