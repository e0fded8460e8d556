#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/identity/kinds.h"

namespace tanwick::game {

// A role says what a member of a record names, and is checked as the record is read:
//
//     f("resource", resource, ResourceTypeAttribute{});
//
// A file may give a readable id or a GUID; the member always holds the GUID. The empty text names nothing.

template <GuidKind Kind>
struct GuidRole {
    static void Read(const JsonInput& input, std::string& guid);
    static JsonValue Write(const std::string& guid) { return IdToGuidConverter::GetId(guid); }
};

using ResourceTypeAttribute = GuidRole<GuidKind::Resource>;
using InventoryTypeAttribute = GuidRole<GuidKind::InventoryItem>;

/// Answers the GUID of the building that `input` names, which must be of that kind unless the kind is `Undefined`.
std::string ReadBuildingGuid(const JsonInput& input, BuildingTypes kind);

template <BuildingTypes Kind = BuildingTypes::Undefined>
struct BuildingTypeAttribute : GuidRole<GuidKind::Building> {
    static void Read(const JsonInput& input, std::string& guid) { guid = ReadBuildingGuid(input, Kind); }
};

/// The id of a store product.
struct PurchaseTypeAttribute : JsonCodec<std::string> {
    static void Read(const JsonInput& input, std::string& id);
};

/// The name of a model in assets/models.
struct ModelAttribute : JsonCodec<std::string> {
    static void Read(const JsonInput& input, std::string& name);
};

/// The number of a sector, or 0 for none.
struct SectorIDAttribute : JsonCodec<int> {
    static void Read(const JsonInput& input, int& sector);
};

/// Whether the text is 32 hexadecimal digits in lower case.
bool IsGuid(std::string_view text);

}  // namespace tanwick::game
