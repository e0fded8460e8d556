/*
 * Reads the map chest settings from JSON and checks the values that the chest code relies on.
 */
#include "game/progression/map_chests/map_chests_settings.h"

#include "engine/core/json.h"

namespace tanwick::game {

void MapChestsSettings::Fields(JsonFields& f) {
    f("instantiationInterval", instantiationInterval)("countAvailableHexToStart", countAvailableHexToStart);
    f("hexChestCoinMultiplier", hexChestCoinMultiplier)("rewardChestMultiplier", rewardChestMultiplier);
    f("offerChestIndex", offerChestIndex)("rewardChestIndex", rewardChestIndex);
    f("fromCountCrystalsFree", fromCountCrystalsFree)("toCountCrystalsFree", toCountCrystalsFree);
    f("fromCountCrystalsReward", fromCountCrystalsReward)("toCountCrystalsReward", toCountCrystalsReward);
    // Needing more free tiles than a number of at least zero guarantees a tile to choose from.
    f.Check(countAvailableHexToStart >= 0, "countAvailableHexToStart must not be negative");
    // MapChest::OpenChest divides by both indexes with %, which is undefined for zero.
    f.Check(offerChestIndex > 0 && rewardChestIndex > 0, "the two indexes must be positive");
}

}  // namespace tanwick::game
