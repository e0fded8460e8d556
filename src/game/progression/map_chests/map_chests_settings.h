#pragma once

#include <string_view>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// How often chests appear on the map and what they hold.
struct MapChestsSettings {
    static constexpr std::string_view kFileName = "MapChests";

    void Fields(JsonFields& f);

    /// In seconds.
    float instantiationInterval = 10;
    /// A chest needs more free tiles than this.
    int countAvailableHexToStart = 4;
    /// The minutes of income in a free chest, and in one that takes an ad.
    float hexChestCoinMultiplier = 2;
    float rewardChestMultiplier = 2;
    /// Every chest whose number is a multiple of the first starts an offer; of the second, takes an ad.
    int offerChestIndex = 10;
    int rewardChestIndex = 3;
    /// "From" is paid while the count of opened chests is even, "to" while it is odd.
    int fromCountCrystalsFree = 0;
    int toCountCrystalsFree = 0;
    int fromCountCrystalsReward = 0;
    int toCountCrystalsReward = 0;
};

}  // namespace tanwick::game
