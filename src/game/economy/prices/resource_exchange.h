#pragma once

#include "game/foundation/identity/kinds.h"

namespace tanwick::game {

/// How many crystals stand in for the cards and stars that an item upgrade lacks. Both round up.
class ResourceExchange {
public:
    /// 0 for a rarity that has no rate.
    int ConvertCardToCrystal(int baseAmount, Rarity rarity) const;
    int ConvertStarToCrystal(int baseAmount) const;
};

}  // namespace tanwick::game
