/*
 * Reads the price of the next level from the building's data and scales it by the sector the
 * building stands in.
 */
#include "game/economy/prices/upgrade_price.h"

#include <vector>

#include "engine/core/numbers.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/identity/constants.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {

std::optional<PriceAward> UpgradePrice(const IHexBuilding& building, const Map& map) {
    if (building.Level().IsMaxLevelReached()) return std::nullopt;
    const std::vector<PriceAward>& listed = building.Level().GetNextData().price;
    // An empty list means a free upgrade, which must differ from the nullopt of the top level.
    if (listed.empty()) return PriceAward{Constants::ResourceConstant::CoinGuid, 0};

    PriceAward price = listed.front();
    const auto* production = building.BuildingData().GetCustomData<IProductionBuildingSettings>();
    const int sector = map.GetHexTile(building.CubePosition()).Sector();
    if (production && sector > production->SoftUpgradeSectorNumberApply()) {
        // With a limit of 2, a coefficient of 0.5 and a listed price of 100, sector 4 pays 3 * 100
        // * 0.5 = 150, while sector 2 still pays 100.
        const auto scaled = static_cast<float>(SaturatingMultiply(sector - 1, price.amount));
        price.amount = ToInt(production->SoftUpgradeCoefficient() * scaled);
    }
    return price;
}

}  // namespace tanwick::game
