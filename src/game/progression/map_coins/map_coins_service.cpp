/*
 * Places coins on free tiles while income flows and pays them when they are collected. Tick checks
 * the interval and the income, and TryCreateCoin chooses a tile, fixes the award and announces the
 * coin. The list of coins on the map also serves to keep a second one off the same tile.
 */
#include "game/progression/map_coins/map_coins_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/map_coins/map_coins_settings.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

void MapCoinsService::Tick() {
    if (Time::Now() < lastInstantiationTime + settings->InstantiationInterval()) return;
    if (gpmService->GPM() == 0) {
        // Restarts the wait, so a coin comes a full interval after the last check without income,
        // not at the moment income begins.
        lastInstantiationTime = Time::Now();
    } else {
        TryCreateCoin();
    }
}

bool MapCoinsService::ContainCoin(Hex hex) const {
    return std::ranges::find(mapCoins, hex, &IMapCoin::Hex) != mapCoins.end();
}

void MapCoinsService::CollectCoin(Hex hex) {
    const auto found = std::ranges::find(mapCoins, hex, &IMapCoin::Hex);
    if (found == mapCoins.end()) {
        Log::Error("[MapCoinsService] Can't collect coin");
        return;
    }
    IMapCoin* coin = *found;
    // Paid before Collect, which starts the animation that ends in the coin's destruction.
    globalResourceStorage->Accrue(coin->Award(), Constants::AnalyticConstant::Income::MAP_COIN);
    coin->Collect();
    std::erase(mapCoins, coin);
}

void MapCoinsService::TryCreateCoin() {
    freeHexes.clear();
    for (const auto& [hex, tile] : map->Tiles()) {
        if (IsFree(hex, *tile)) freeHexes.push_back(hex);
    }
    const int freeCount = static_cast<int>(freeHexes.size());
    // Returns without touching the time, so the next tick tries again and a coin appears as soon
    // as enough tiles are free. With a setting of 4, five are needed.
    if (freeCount <= settings->CountHexToStart()) return;

    IMapCoin& coin = factory->Create(freeHexes[Random::Shared().Range(0, freeCount)]);
    // Set before the signal goes out, so its receivers find the award in place.
    coin.SetAward(CalculateAward());
    mapCoins.push_back(&coin);
    signalBus->Fire(CoinRegisterUISignal{coin});
    lastInstantiationTime = Time::Now();
}

bool MapCoinsService::IsFree(Hex hex, const HexTile& tile) const {
    return tile.Open() && !map->ContainsBuilding(hex, false) && !ContainCoin(hex);
}

PriceAward MapCoinsService::CalculateAward() const {
    const InventoryItem* item = inventory->GetItem(InventoryItemType::MapCoinsBonus);
    // The item's and the upgrades' percentages are added, not multiplied, and a missing item
    // counts as 0. With 20 and 30 the multiplier is 1.5; at an AwardK of 0.5 and an income of 45
    // the base is 22.5, and 33.75 is rounded up to 34.
    const int bonus = (item ? item->CurrentBonus() : 0) + levelUpgradesService->GetMapCoinsBonus();
    const float multiplier = static_cast<float>(bonus) * 0.01f + 1;
    const float base = settings->AwardK() * static_cast<float>(gpmService->GPM());
    return {settings->AwardCurrency(), CeilToInt(multiplier * base)};
}

}  // namespace tanwick::game
