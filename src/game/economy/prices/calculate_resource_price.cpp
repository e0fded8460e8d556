/*
 * Works out what an amount of a resource brings in when sold. Two of the overloads only choose the
 * city bonus, from the best city or from a given one, and pass it to the third, which does the
 * sum. All bonuses are whole percentages that are added together before they are applied, so they
 * do not compound.
 */
#include "game/economy/prices/calculate_resource_price.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/economy/buildings/kinds/city.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/map/map.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

PriceAward CalculateResourcePrice::CalculateAward(std::string_view resource, int amount,
                                                  float additionalMultiplier) const {
    return CalculateAward(resource, amount, GetMaxCityTradeBonus(), additionalMultiplier);
}

PriceAward CalculateResourcePrice::CalculateAward(std::string_view resource, int amount, const IHexBuilding& city,
                                                  float additionalMultiplier) const {
    return CalculateAward(resource, amount, GetCityTradeBonus(city), additionalMultiplier);
}

PriceAward CalculateResourcePrice::CalculateAward(std::string_view resource, int amount, int cityTradeBonuse,
                                                  float additionalMultiplier) const {
    const PriceAward& price = resourcesSettings.GetByGuid(resource).citySellPrice;
    const int bonus =
        cityTradeBonuse + upgradesService.GetTradeBonusForResource(resource) + CalculateInventoryBonus(resource);
    // With bonuses of 10, 5 and 10 the factor is 1.25. Selling 4 pieces at 10 each with a
    // multiplier of 2 then gives 1.25 * 2 * 40 = 100.
    const float factor = static_cast<float>(bonus) * 0.01f + 1;
    // Saturates, so that a huge amount stays at the limit of int instead of wrapping round to a
    // negative price.
    const float base = static_cast<float>(SaturatingMultiply(amount, price.amount));
    return {price.currency, RoundToInt(factor * additionalMultiplier * base)};
}

int CalculateResourcePrice::GetMaxCityTradeBonus() const {
    // Starts at 0, so a map without cities simply gives no bonus.
    int highest = 0;
    for (const IHexBuilding* building : map.GetAllBuildings()) {
        if (const auto* city = dynamic_cast<const City*>(building)) {
            highest = std::max(highest, city->CityModel().TradeBonus());
        }
    }
    return highest;
}

int CalculateResourcePrice::GetCityTradeBonus(const IHexBuilding& cityBuilding) {
    if (const auto* city = dynamic_cast<const City*>(&cityBuilding)) return city->CityModel().TradeBonus();
    Log::Error(" Objet not city");
    return -1;
}

int CalculateResourcePrice::CalculateInventoryBonus(std::string_view resource) const {
    // An item that is not found counts as 0 percent.
    const auto bonusOf = [](const InventoryItem* item) { return item ? item->CurrentBonus() : 0; };
    // The first item raises the price of every resource, the second only that of the resource it
    // belongs to.
    return bonusOf(inventory.GetItem(InventoryItemType::TradeBonus)) + bonusOf(inventory.FindItemByResource(resource));
}

}  // namespace tanwick::game
