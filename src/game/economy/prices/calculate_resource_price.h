#pragma once

#include <string_view>

#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class IHexBuilding;
class InventoryFeature;
class LevelUpgradesService;
class Map;
class ResourcesSettings;

/// What goods sell for: their base price, raised by the percentages of the city, the level's upgrades and the
/// player's items, times a multiplier of the caller's.
class CalculateResourcePrice {
public:
    CalculateResourcePrice(Map& map, const ResourcesSettings& resourcesSettings, LevelUpgradesService& upgradesService,
                           InventoryFeature& inventory)
        : map(map), resourcesSettings(resourcesSettings), upgradesService(upgradesService), inventory(inventory) {}

    /// In the best city of the map.
    PriceAward CalculateAward(std::string_view resource, int amount, float additionalMultiplier) const;
    PriceAward CalculateAward(std::string_view resource, int amount, const IHexBuilding& city,
                              float additionalMultiplier) const;
    PriceAward CalculateAward(std::string_view resource, int amount, int cityTradeBonuse,
                              float additionalMultiplier) const;

    /// Cities that are still closed count too.
    int GetMaxCityTradeBonus() const;
    /// Logs an error and answers -1 for a building of another kind.
    static int GetCityTradeBonus(const IHexBuilding& cityBuilding);
    int CalculateInventoryBonus(std::string_view resource) const;

private:
    Map& map;
    const ResourcesSettings& resourcesSettings;
    LevelUpgradesService& upgradesService;
    InventoryFeature& inventory;
};

}  // namespace tanwick::game
