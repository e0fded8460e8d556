#pragma once

#include <string>
#include <string_view>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

class GameLevelService;

/// How often coins appear on the map and what they pay.
class IMapCoinsSettings {
public:
    virtual ~IMapCoinsSettings() = default;

    /// In seconds.
    virtual float InstantiationInterval() const = 0;
    /// A coin needs more free tiles than this.
    virtual int CountHexToStart() const = 0;
    virtual const std::string& AwardCurrency() const = 0;
    /// The minutes of income that a coin is worth on the current level.
    virtual float AwardK() const = 0;
};

class MapCoinsSettings final : public IMapCoinsSettings {
public:
    struct Record {
        static constexpr std::string_view kFileName = "MapCoins";

        void Fields(JsonFields& f);

        float instantiationInterval = 10;
        std::string awardCurrency;
        int countAvailableHexToStart = 4;
    };

    explicit MapCoinsSettings(const GameLevelService& levelService);

    float InstantiationInterval() const override { return record.instantiationInterval; }
    int CountHexToStart() const override { return record.countAvailableHexToStart; }
    const std::string& AwardCurrency() const override { return record.awardCurrency; }
    float AwardK() const override;

private:
    const Record& record;
    const GameLevelService& levelService;
};

}  // namespace tanwick::game
