/*
 * Sends the events of a level to the analytics manager and keeps a running balance for the coin
 * reports. A report of income or spending first sends the city sales that have piled up since the
 * last one, then its own amount, and moves `previousBalance` on. `Tick` drives two timers, one for
 * city sales and one for the state of the level each minute. Call `InitializeResourceAnalytics`
 * before coins are reported, as it sets the starting balance and the wallet that the timed sales
 * report reads.
 */
#include "game/sdk/analytics/analytic_service.h"

#include <algorithm>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/level_upgrades_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

namespace Income = Constants::AnalyticConstant::Income;

constexpr std::string_view kCoins = "gold";

IAnalyticsManager& Manager() {
    return ZandorWrapper::AnalyticsManager();
}

// Level "island" and sector 3 give "island_3".
std::string SectorName(std::string_view levelName, int sector) {
    return fmt::format("{}_{}", levelName, sector);
}

// The level data travels as JSON text here, whereas `TrackLevelCompleted` hands over the object
// itself.
void TrackWithLevelData(std::string_view event, int number, const AnalyticService::LevelData& levelData) {
    Manager().TrackEvent(event, number, 0, JsonValue(levelData).Text());
}

}  // namespace

void AnalyticService::InitializeResourceAnalytics(bool isDataReloaded, int moneyCount,
                                                  const GlobalResourceStorage& wallet) {
    // Only the address is kept, so the wallet must outlive its use by this service.
    globalResourceStorage = &wallet;
    if (isDataReloaded) {
        TrackSoftIncome(Income::START_LEVEL, moneyCount, moneyCount);
    } else {
        // In a resumed level the coins were not earned just now, so they become the starting
        // balance without a report.
        previousBalance = moneyCount;
    }
}

void AnalyticService::Tick() {
    currentTimeSendToCity += Time::Delta();
    // This timer counts down from 0, so the first tick reports at once and later ones follow every
    // `TIME_MINUTES` seconds.
    currentTimeMinutes -= Time::Delta();
    if (currentTimeSendToCity >= TIME_TO_SEND_CITY) {
        TrackCityIncome();
        currentTimeSendToCity = 0;
    }
    if (currentTimeMinutes <= 0) {
        TrackMinutes();
        currentTimeMinutes = TIME_MINUTES;
    }
}

void AnalyticService::TrackSoftIncome(std::string_view name, int amount, int currentBalanceAfterTransaction) {
    // City income is left in the balance and found later as a difference by `ReportSalesUpTo`;
    // sending it here too would count it twice.
    if (name == Income::CITY) return;
    // The balance before the transaction shows what sales have added. If 100 was last reported and
    // a reward of 50 leaves 180, then `before` is 130: 30 go out as city income, then the 50, and
    // `previousBalance` becomes 180.
    const int before = SaturatingSubtract(currentBalanceAfterTransaction, amount);
    ReportSalesUpTo(before);
    Manager().TrackSoftIncome(name, kCoins, amount, before);
    previousBalance = currentBalanceAfterTransaction;
    // The sales have just been sent, so the wait for the timed report starts over.
    currentTimeSendToCity = 0;
}

void AnalyticService::TrackSoftOutCome(std::string_view name, int amount, int current) {
    ReportSalesUpTo(current);
    Manager().TrackSoftOutcome(name, kCoins, amount, current);
    // Here `current` still includes the price, unlike the balance given to `TrackSoftIncome`. With
    // 200 before a payment of 60, sales are settled up to 200 and 140 is kept.
    previousBalance = SaturatingSubtract(current, amount);
    currentTimeSendToCity = 0;
}

void AnalyticService::TrackCityIncome() {
    // The wallet is null until `InitializeResourceAnalytics`, and a tick that comes earlier must
    // do nothing.
    if (globalResourceStorage) ReportSalesUpTo(globalResourceStorage->Money().Count());
}

void AnalyticService::ReportSalesUpTo(int balance) {
    // Without new sales nothing is sent, which keeps empty reports out of the timer and of each
    // transaction.
    if (balance == previousBalance) return;
    Manager().TrackSoftIncome(Income::CITY, kCoins, SaturatingSubtract(balance, previousBalance), previousBalance);
    previousBalance = balance;
}

void AnalyticService::TrackLevelStart(int sectorInLevel, int continentNumber, bool isStartNewLevel) const {
    TrackLevelStarted(sectorInLevel);
    if (isStartNewLevel) TrackContinentStarted(continentNumber, GetLevelData());
}

void AnalyticService::TrackLevelStarted(int sectorInLevel) const {
    Manager().TrackLevelStarted(PlayerPrefsService::TotalOpenSector(),
                                SectorName(gameLevelService->CurrentLevelFilename(), sectorInLevel));
}

void AnalyticService::TrackLevelCompleted(std::string_view levelName, int sector, int continentNumber,
                                          bool isLevelFinished) const {
    // Gathered once, so that both events describe the same state of the level.
    const LevelData levelData = GetLevelData();
    Manager().TrackLevelCompleted(PlayerPrefsService::TotalOpenSector(), SectorName(levelName, sector), levelData);
    if (isLevelFinished) TrackContinentCompleted(continentNumber, levelData);
}

void AnalyticService::TrackContinentStarted(int continentNumber, const LevelData& levelData) const {
    TrackWithLevelData("continent_started", continentNumber, levelData);
}

void AnalyticService::TrackContinentCompleted(int continentNumber, const LevelData& levelData) const {
    TrackWithLevelData("continent_completed", continentNumber, levelData);
}

void AnalyticService::TrackMinutes() const {
    // The stored count is reported first and raised afterwards, so a stored 0 is sent as 0 and
    // becomes 1.
    const int minutes = PlayerPrefsService::MinutesInGame();
    TrackWithLevelData("minute_state", minutes, GetLevelData());
    PlayerPrefsService::SetMinutesInGame(SaturatingAdd(minutes, 1));
}

void AnalyticService::TrackChunkStarted(const Map& map, int sector, int price, const HexTile* tile, int gpm) const {
    // A null tile and a tile without a building both end up as "None".
    const IHexBuilding* building = tile ? map.FindBuilding(tile->CubePosition()) : nullptr;
    const std::string_view buildingType = building ? NameOf(building->Kind()) : "None";
    Manager().TrackChunkStarted("", map.OpenTileCount(sector),
                                {{"price", price}, {"buildingType", buildingType}, {"gold_per_minute", gpm}});
}

void AnalyticService::TrackChunkStarted(const Map& map, int currentScetor, int gpm) const {
    // No tile has been bought yet, so the price sent is that of the next tile to open in the
    // sector.
    TrackChunkStarted(map, currentScetor, CalculateTileOpenPrice(map, currentScetor).amount, nullptr, gpm);
}

PriceAward AnalyticService::CalculateTileOpenPrice(const Map& map, int sector) const {
    // The price depends on how many tiles of the sector are open, so the result changes with each
    // purchase.
    return levelSectorInfoProvider->CalculateTilePrice(sector, map.OpenTileCount(sector));
}

AnalyticService::LevelData AnalyticService::GetLevelData() const {
    int buildingUpgrades = 0;
    int highestLevel = 0;
    for (const IHexBuilding* building : levelMap->GetAllBuildings()) {
        // A building starts at level 1, which is no upgrade yet. Levels 1, 3 and 4 give 0 + 2 + 3
        // = 5 upgrades, and the highest level of 4 is sent as 3.
        buildingUpgrades += building->Level().Level() - 1;
        highestLevel = std::max(highestLevel, building->Level().Level());
    }
    return {
        {"continent_name", gameLevelService->CurrentLevelFilename()},
        {"building_upgrades_count", buildingUpgrades},
        {"common_upgrades_count", levelUpgradesService->BoughtCount()},
        {"max_building_upgrade", highestLevel - 1},
        {"items_count", static_cast<int>(std::ranges::count_if(inventoryFeature->Items(), &InventoryItem::Exists))},
        {"gold_per_minute", PlayerPrefsService::GPM()},
        {"x2_booster_active", boosterModel->IsActiveSpeedBoost() ? 1 : 0},
        {"x2_income_active", boosterModel->IsActiveMultiplier() ? 1 : 0},
        {"interstitials_count", PlayerPrefsService::InterOnLevelCount()},
        {"rewarded_count", PlayerPrefsService::RewardedOnLevelCount()},
    };
}

}  // namespace tanwick::game
