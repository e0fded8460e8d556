#pragma once

#include <string>
#include <vector>

#include "game/sdk/config/remote_json.h"

namespace tanwick::game {

/// Every tunable number and balance catalogue, with its built-in default. A field is named as its remote key.
struct ZandorWrapperGameConfig {
    /// Map chests stay off while this is empty.
    std::string mapChestRewards;
    int inventoryStartIndex = 1;
    /// Seconds without a touch.
    int timeToStartInactiveInter = 180;
    int abIsSectorBarOn = 0;
    RemoteJson levelChain{"levelChain"};
    int speedBoostTimeSecond = 120;
    int extraIncomeBoostTimeSecond = 120;
    RemoteJson investorInfoJson{"investorInfoJson"};
    int offlineEarningPercentFromGpm = 5;
    /// Multiplies the offline reward that is claimed with an ad.
    float offlineRewardMultiplayer = 1.5f;
    int offerDelaySeconds = 300;
    RemoteJson jsonCommonChest{"jsonCommonChest"};
    RemoteJson jsonEpicChest{"jsonEpicChest"};
    int priceEpicChest = 350;
    int priceCommonChest = 70;
    /// In hours.
    float timeIntervalFreeChest = 24;
    RemoteJson offersData{"offersData"};
    /// Only exactly 1 allows the banner.
    int isBannerEnabled = 1;
    int goalsGuideOpenHexesStartCount = 20;
    int totalCountOffers = 3;
    int countOffersInMainScreen = 3;
    float tilesStepPriceCoef = 1;
    float tilesStartPriceCoef = 1;
    float starsFromOfflineEarningsCoef = 1;
    RemoteJson levelGoalsJson{"levelGoalsJson"};
    RemoteJson levelUpgradesJson{"levelUpgradesJson"};
    RemoteJson maxItemCardToCrystalExchangeRate{"maxItemCardToCrystalExchangeRate"};
    RemoteJson levelSectorInfoJson{"levelSectorInfoJson"};
};

/// The record as the publisher's SDK delivers it.
struct QuillonGameConfig : ZandorWrapperGameConfig {
    /// A key that `delivered` lacks, or holds in the wrong type, keeps its default; the latter is logged.
    static QuillonGameConfig From(const JsonValue& delivered);
    /// The name of every key, in declaration order.
    static std::vector<std::string> Keys();

    /// Calls `take(name, field)` for each plain key and `take(field)` for each JSON-valued one, in declaration order.
    template <class Visitor>
    void VisitKeys(const Visitor& take) {
        take("mapChestRewards", mapChestRewards);
        take("inventoryStartIndex", inventoryStartIndex);
        take("timeToStartInactiveInter", timeToStartInactiveInter);
        take("abIsSectorBarOn", abIsSectorBarOn);
        take(levelChain);
        take("speedBoostTimeSecond", speedBoostTimeSecond);
        take("extraIncomeBoostTimeSecond", extraIncomeBoostTimeSecond);
        take(investorInfoJson);
        take("offlineEarningPercentFromGpm", offlineEarningPercentFromGpm);
        take("offlineRewardMultiplayer", offlineRewardMultiplayer);
        take("offerDelaySeconds", offerDelaySeconds);
        take(jsonCommonChest);
        take(jsonEpicChest);
        take("priceEpicChest", priceEpicChest);
        take("priceCommonChest", priceCommonChest);
        take("timeIntervalFreeChest", timeIntervalFreeChest);
        take(offersData);
        take("isBannerEnabled", isBannerEnabled);
        take("goalsGuideOpenHexesStartCount", goalsGuideOpenHexesStartCount);
        take("totalCountOffers", totalCountOffers);
        take("countOffersInMainScreen", countOffersInMainScreen);
        take("tilesStepPriceCoef", tilesStepPriceCoef);
        take("tilesStartPriceCoef", tilesStartPriceCoef);
        take("starsFromOfflineEarningsCoef", starsFromOfflineEarningsCoef);
        take(levelGoalsJson);
        take(levelUpgradesJson);
        take(maxItemCardToCrystalExchangeRate);
        take(levelSectorInfoJson);
        take("some_param", some_param);
        take("other_param", other_param);
        take("string_param", string_param);
    }

    int some_param = 0;
    float other_param = 2;
    std::string string_param;
};

}  // namespace tanwick::game
