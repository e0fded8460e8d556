#pragma once

#include <optional>

#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class IHexBuilding;
class Map;

/// What a building's next level costs, for all who show or charge it; nothing at the top level. Mines and factories
/// cost more in the later sectors. Not for cities, whose levels are earned by their sales.
std::optional<PriceAward> UpgradePrice(const IHexBuilding& building, const Map& map);

}  // namespace tanwick::game
