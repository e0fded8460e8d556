#pragma once

#include <vector>

#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

// What a level may set. A building keeps its own value for whatever its levels do not have.

class IQuantityInDelivery {
public:
    virtual ~IQuantityInDelivery() = default;
    virtual int QuantityInDelivery() const = 0;
};

class IITransferInterval {
public:
    virtual ~IITransferInterval() = default;
    virtual float TransferInterval() const = 0;
};

class IGeneratorInterval {
public:
    virtual ~IGeneratorInterval() = default;
    virtual float GeneratorInterval() const = 0;
};

class IGeneratorExchangeOutAmount {
public:
    virtual ~IGeneratorExchangeOutAmount() = default;
    virtual int GeneratorExchangeOutAmount() const = 0;
};

class IStorageLimit {
public:
    virtual ~IStorageLimit() = default;
    virtual int StorageLimit() const = 0;
};

/// One upgrade level of a kind of building, also known as `BuildingsSettings::LevelData`.
struct BuildingLevelData {
    /// Counted from 1.
    int level = 0;
    /// What reaching this level costs; for a city, what it must have earned.
    std::vector<PriceAward> price;

    virtual ~BuildingLevelData() = default;
    virtual void Fields(JsonFields& f);

    /// Null when this level lacks the capability, or is of another class.
    template <class Capability>
    const Capability* As() const {
        return dynamic_cast<const Capability*>(this);
    }
};

struct MineLevelData final : BuildingLevelData, IQuantityInDelivery, IGeneratorInterval {
    int quantityInDelivery = 1;
    float generatorInterval = 1;

    int QuantityInDelivery() const override { return quantityInDelivery; }
    float GeneratorInterval() const override { return generatorInterval; }
    void Fields(JsonFields& f) override;
};

struct FactoryLevelData final : BuildingLevelData, IGeneratorInterval {
    float generatorInterval = 1;

    float GeneratorInterval() const override { return generatorInterval; }
    void Fields(JsonFields& f) override;
};

struct WarehouseLevelData final : BuildingLevelData, IQuantityInDelivery, IStorageLimit {
    /// For each resource.
    int limit = 100;
    int quantityInDelivery = 1;

    int QuantityInDelivery() const override { return quantityInDelivery; }
    int StorageLimit() const override { return limit; }
    void Fields(JsonFields& f) override;
};

struct CityLevelData final : BuildingLevelData {
    /// Percent on top of the price of all that the city sells.
    int tradeBonus = 0;

    void Fields(JsonFields& f) override;
};

}  // namespace tanwick::game
