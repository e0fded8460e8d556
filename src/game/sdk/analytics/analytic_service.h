#pragma once

#include <string_view>

#include "engine/core/injection.h"
#include "engine/core/json_value.h"
#include "engine/inject/hooks.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class BoosterModel;
class GameLevelService;
class GlobalResourceStorage;
class HexTile;
class InventoryFeature;
class LevelSectorInfoProvider;
class LevelUpgradesService;
class Map;

/// Reports what happens in a level. To analytics a sector is a "level", a level is a "continent", and the play between
/// two tile purchases is a "chunk". City sales are too many to report singly: what they have added to the balance is
/// sent before the next other report of coins, or after a minute without one.
class AnalyticService final : public ITickable {
public:
    using LevelData = JsonValue::Object;

    static constexpr float TIME_TO_SEND_CITY = 60;
    static constexpr float TIME_MINUTES = 60;

    /// `isDataReloaded` says that the level begins anew, with `moneyCount` as its starting coins.
    void InitializeResourceAnalytics(bool isDataReloaded, int moneyCount, const GlobalResourceStorage& wallet);
    void Tick() override;

    void TrackSoftIncome(std::string_view name, int amount, int currentBalanceAfterTransaction);
    /// `current` is the balance before the payment.
    void TrackSoftOutCome(std::string_view name, int amount, int current);
    void TrackCityIncome();

    void TrackLevelStart(int sectorInLevel, int continentNumber, bool isStartNewLevel) const;
    void TrackLevelStarted(int sectorInLevel) const;
    void TrackLevelCompleted(std::string_view levelName, int sector, int continentNumber, bool isLevelFinished) const;
    void TrackContinentStarted(int continentNumber, const LevelData& levelData) const;
    void TrackContinentCompleted(int continentNumber, const LevelData& levelData) const;
    void TrackMinutes() const;

    /// After a purchase. `tile` may be null.
    void TrackChunkStarted(const Map& map, int sector, int price, const HexTile* tile, int gpm) const;
    /// At the start of a level.
    void TrackChunkStarted(const Map& map, int currentScetor, int gpm) const;
    PriceAward CalculateTileOpenPrice(const Map& map, int sector) const;

    LevelData GetLevelData() const;

private:
    void ReportSalesUpTo(int balance);

    Inject<Map> levelMap;
    Inject<BoosterModel> boosterModel;
    Inject<GameLevelService> gameLevelService;
    Inject<InventoryFeature> inventoryFeature;
    Inject<LevelUpgradesService> levelUpgradesService;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    const GlobalResourceStorage* globalResourceStorage = nullptr;
    /// The coins that the reports so far add up to.
    int previousBalance = 0;
    float currentTimeSendToCity = 0;
    float currentTimeMinutes = 0;
};

}  // namespace tanwick::game
