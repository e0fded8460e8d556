/*
 * Describes the level classes to JsonFields, which reads or writes the fields, and checks their
 * values. Each derived class first runs BuildingLevelData::Fields, so level and price are handled
 * alike for all of them.
 */
#include "game/foundation/settings/building_level_data.h"

#include "engine/core/json.h"

namespace tanwick::game {

void BuildingLevelData::Fields(JsonFields& f) {
    f("level", level);
    f("price", price);
    // The level has to be handled before this check, as it decides whether a price is needed:
    // level 1 passes with an empty price, level 2 does not.
    f.Check(level == 1 || !price.empty(), "every level after the first needs a price");
}

void MineLevelData::Fields(JsonFields& f) {
    BuildingLevelData::Fields(f);
    f("quantityInDelivery", quantityInDelivery);
    f("generatorInterval", generatorInterval);
    f.Check(quantityInDelivery > 0 && generatorInterval > 0, "the quantity and the interval must be positive");
}

void FactoryLevelData::Fields(JsonFields& f) {
    BuildingLevelData::Fields(f);
    f("generatorInterval", generatorInterval);
    f.Check(generatorInterval > 0, "the interval must be positive");
}

void WarehouseLevelData::Fields(JsonFields& f) {
    BuildingLevelData::Fields(f);
    f("limit", limit);
    f("quantityInDelivery", quantityInDelivery);
    f.Check(quantityInDelivery > 0, "the quantity must be positive");
}

void CityLevelData::Fields(JsonFields& f) {
    BuildingLevelData::Fields(f);
    f("tradeBonus", tradeBonus);
}

}  // namespace tanwick::game
