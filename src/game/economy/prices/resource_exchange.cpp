/*
 * Converts cards and stars to crystals at fixed rates, rounding only after the whole amount has
 * been multiplied.
 */
#include "game/economy/prices/resource_exchange.h"

#include "engine/core/numbers.h"

namespace tanwick::game {
namespace {

constexpr float crystalToStar = 0.38f;

float CrystalsPerCard(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return 5;
        case Rarity::Rare: return 20;
        case Rarity::Epic: return 75;
        default: return 0;
    }
}

}  // namespace

int ResourceExchange::ConvertCardToCrystal(int baseAmount, Rarity rarity) const {
    return CeilToInt(CrystalsPerCard(rarity) * static_cast<float>(baseAmount));
}

int ResourceExchange::ConvertStarToCrystal(int baseAmount) const {
    // 3 stars come to 1.14 and so cost 2 crystals; rounding each star by itself would make it 3.
    return CeilToInt(crystalToStar * static_cast<float>(baseAmount));
}

}  // namespace tanwick::game
