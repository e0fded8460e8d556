/*
 * Turns the text of a configuration field into the value its record keeps, and reports a field
 * that names nothing of the right sort. GUID fields are converted first and checked afterwards, so
 * a readable id and a GUID go through the same test. Missing text counts as empty, which the text
 * roles accept.
 */
#include "game/foundation/identity/field_roles.h"

#include <climits>

#include "engine/render/models/model.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/settings.h"

namespace tanwick::game {
namespace {

std::string ReadGuid(const JsonInput& input) {
    return IdToGuidConverter::GetGuid(input.Text().value_or(""));
}

[[noreturn]] void FailRole(const JsonInput& input, GuidKind kind) {
    const char* role = kind == GuidKind::Resource   ? "resource"
                       : kind == GuidKind::Building ? "building of the right kind"
                                                    : "inventory item";
    input.Fail(input.Value().Text() + " names no " + role);
}

}  // namespace

template <GuidKind Kind>
void GuidRole<Kind>::Read(const JsonInput& input, std::string& guid) {
    guid = ReadGuid(input);
    // `KindOf` answers nothing for a GUID outside the table, which differs from every `Kind`, so
    // unknown names fail as well as misplaced ones.
    if (!guid.empty() && IdToGuidConverter::KindOf(guid) != Kind) FailRole(input, Kind);
}

// The template's body is visible only here, so just these two kinds link; `BuildingTypeAttribute`
// brings its own `Read`.
template struct GuidRole<GuidKind::Resource>;
template struct GuidRole<GuidKind::InventoryItem>;

std::string ReadBuildingGuid(const JsonInput& input, BuildingTypes kind) {
    std::string guid = ReadGuid(input);
    const auto* building = Settings<BuildingsSettings>().GetByGuid(guid);
    const bool fits = building && (kind == BuildingTypes::Undefined || building->buildingTypes == kind);
    if (!guid.empty() && !fits) FailRole(input, GuidKind::Building);
    return guid;
}

void PurchaseTypeAttribute::Read(const JsonInput& input, std::string& id) {
    id = input.Text().value_or("");
    // `coins.pack_1` passes, while a capital, hyphen or space fails.
    const bool wellFormed = id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.") == std::string::npos;
    if (!wellFormed) input.Fail(input.Value().Text() + " is no product id");
}

void ModelAttribute::Read(const JsonInput& input, std::string& name) {
    name = input.Text().value_or("");
    if (!name.empty() && !ModelExists(name)) input.Fail("there is no model " + name);
}

void SectorIDAttribute::Read(const JsonInput& input, int& sector) {
    // When no number comes back, `sector` keeps its value, where the text roles clear theirs.
    sector = static_cast<int>(input.Integer(0, INT_MAX).value_or(sector));
}

bool IsGuid(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace tanwick::game
