#include "game/sdk/config/game_config.h"

#include <optional>
#include <string_view>
#include <utility>

namespace tanwick::game {
namespace {

/// Takes the delivered keys one by one, so that a bad value costs only its own key.
class KeyReader {
public:
    explicit KeyReader(const JsonValue& delivered) : delivered(delivered) {}

    template <class T>
    void operator()(std::string_view key, T& field) const {
        if (std::optional<T> value = Find<T>(key)) field = std::move(*value);
    }

    void operator()(RemoteJson& field) const {
        if (auto text = Find<std::string>(field.Key())) field.Deliver(std::move(*text));
    }

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        try {
            if (const JsonValue* value = delivered.Find(key)) return Json::FromValue<T>(*value);
        } catch (const JsonError& fault) {
            ReportBadRemoteValue(key, fault);
        }
        return std::nullopt;
    }

    const JsonValue& delivered;
};

}  // namespace

QuillonGameConfig QuillonGameConfig::From(const JsonValue& delivered) {
    QuillonGameConfig config;
    const KeyReader take(delivered);
    take("mapChestRewards", config.mapChestRewards);
    take("inventoryStartIndex", config.inventoryStartIndex);
    take("timeToStartInactiveInter", config.timeToStartInactiveInter);
    take("abIsSectorBarOn", config.abIsSectorBarOn);
    take(config.levelChain);
    take("speedBoostTimeSecond", config.speedBoostTimeSecond);
    take("extraIncomeBoostTimeSecond", config.extraIncomeBoostTimeSecond);
    take(config.investorInfoJson);
    take("offlineEarningPercentFromGpm", config.offlineEarningPercentFromGpm);
    take("offlineRewardMultiplayer", config.offlineRewardMultiplayer);
    take("offerDelaySeconds", config.offerDelaySeconds);
    take(config.jsonCommonChest);
    take(config.jsonEpicChest);
    take("priceEpicChest", config.priceEpicChest);
    take("priceCommonChest", config.priceCommonChest);
    take("timeIntervalFreeChest", config.timeIntervalFreeChest);
    take(config.offersData);
    take("isBannerEnabled", config.isBannerEnabled);
    take("goalsGuideOpenHexesStartCount", config.goalsGuideOpenHexesStartCount);
    take("totalCountOffers", config.totalCountOffers);
    take("countOffersInMainScreen", config.countOffersInMainScreen);
    take("tilesStepPriceCoef", config.tilesStepPriceCoef);
    take("tilesStartPriceCoef", config.tilesStartPriceCoef);
    take("starsFromOfflineEarningsCoef", config.starsFromOfflineEarningsCoef);
    take(config.levelGoalsJson);
    take(config.levelUpgradesJson);
    take(config.maxItemCardToCrystalExchangeRate);
    take(config.levelSectorInfoJson);
    take("some_param", config.some_param);
    take("other_param", config.other_param);
    take("string_param", config.string_param);
    return config;
}

}  // namespace tanwick::game
