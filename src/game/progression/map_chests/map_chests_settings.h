#pragma once

#include <string_view>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// How often chests appear on the map and what they hold.
class IMapChestsSettings {
public:
    virtual ~IMapChestsSettings() = default;

    /// In seconds.
    virtual float InstantiationInterval() const = 0;
    /// A chest needs more free tiles than this.
    virtual int CountHexToStart() const = 0;
    /// The minutes of income in a free chest, and in one that takes an ad.
    virtual float HexChestCoinMultiplier() const = 0;
    virtual float RewardChestMultiplier() const = 0;
    /// Every chest whose number is a multiple of the first starts an offer; of the second, takes an ad.
    virtual int OfferChestIndex() const = 0;
    virtual int RewardChestIndex() const = 0;
    /// "From" is paid while the count of opened chests is even, "to" while it is odd.
    virtual int FromCountCrystalsFree() const = 0;
    virtual int ToCountCrystalsFree() const = 0;
    virtual int FromCountCrystalsReward() const = 0;
    virtual int ToCountCrystalsReward() const = 0;
};

class MapChestsSettings final : public IMapChestsSettings {
public:
    static constexpr std::string_view kFileName = "MapChests";

    void Fields(JsonFields& f);

    float InstantiationInterval() const override { return instantiationInterval; }
    int CountHexToStart() const override { return countAvailableHexToStart; }
    float HexChestCoinMultiplier() const override { return hexChestCoinMultiplier; }
    float RewardChestMultiplier() const override { return rewardChestMultiplier; }
    int OfferChestIndex() const override { return offerChestIndex; }
    int RewardChestIndex() const override { return rewardChestIndex; }
    int FromCountCrystalsFree() const override { return fromCountCrystalsFree; }
    int ToCountCrystalsFree() const override { return toCountCrystalsFree; }
    int FromCountCrystalsReward() const override { return fromCountCrystalsReward; }
    int ToCountCrystalsReward() const override { return toCountCrystalsReward; }

private:
    float instantiationInterval = 10;
    int countAvailableHexToStart = 4;
    float hexChestCoinMultiplier = 2;
    float rewardChestMultiplier = 2;
    int offerChestIndex = 10;
    int rewardChestIndex = 3;
    int fromCountCrystalsFree = 0;
    int toCountCrystalsFree = 0;
    int fromCountCrystalsReward = 0;
    int toCountCrystalsReward = 0;
};

}  // namespace tanwick::game
