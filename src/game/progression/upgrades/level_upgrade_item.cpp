/*
 * Describes how a level upgrade is read from JSON, with its type written as a name, and turns its
 * readable resource id into a guid.
 */
#include "game/progression/upgrades/level_upgrade_item.h"

#include "engine/core/json.h"
#include "game/foundation/identity/id_to_guid_converter.h"

namespace tanwick::game {

std::span<const JsonName> JsonNames(UpgradeType) {
    using enum UpgradeType;
    static constexpr JsonName kNames[] = {{"TradeBonusAll", TradeBonusAll},
                                          {"TradeBonusResource", TradeBonusResource},
                                          {"MapCoin", MapCoin},
                                          {"Investor", Investor},
                                          {"GeneratorSpeed", GeneratorSpeed}};
    return kNames;
}

std::string LevelUpgradeItem::ResourceId() const {
    return IdToGuidConverter::GetGuid(resource);
}

void LevelUpgradeItem::Fields(JsonFields& f) {
    f("id", id)("type", type)("resource", resource)("x", x)("price", price);
    // Accepts only types between these two, so one added after GeneratorSpeed needs this bound
    // moved as well as an entry in kNames.
    f.Check(type >= UpgradeType::TradeBonusAll && type <= UpgradeType::GeneratorSpeed, "unknown upgrade type");
}

}  // namespace tanwick::game
