#pragma once

#include <span>
#include <string>
#include <vector>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// One input of a factory.
struct ResourceData {
    std::string resource;
    /// The units that one cycle uses up.
    int exchangeCount = 1;

    void Fields(JsonFields& f);
};

/// What only one kind of building has.
class ICustomData {
public:
    virtual ~ICustomData() = default;
    virtual void Fields(JsonFields& f) = 0;
};

/// What mines and factories have in common.
class IProductionBuildingSettings : public ICustomData {
public:
    virtual const std::string& ProducedResourceId() const = 0;
    virtual std::span<const ResourceData> ConsumedResources() const = 0;
    /// Scales the upgrade price in the sectors after `SoftUpgradeSectorNumberApply`.
    float SoftUpgradeCoefficient() const { return softUpgradeCoefficient; }
    int SoftUpgradeSectorNumberApply() const { return softUpgradeSectorNumberApply; }
    void Fields(JsonFields& f) override;

    float softUpgradeCoefficient = 1;
    int softUpgradeSectorNumberApply = 2;
};

struct MineCustomData final : IProductionBuildingSettings {
    std::string resource;

    const std::string& ProducedResourceId() const override { return resource; }
    std::span<const ResourceData> ConsumedResources() const override { return {}; }
    void Fields(JsonFields& f) override;
};

struct FactoryCustomData final : IProductionBuildingSettings {
    std::string outResource;
    std::vector<ResourceData> inResourceData;

    const std::string& ProducedResourceId() const override { return outResource; }
    std::span<const ResourceData> ConsumedResources() const override { return inResourceData; }
    void Fields(JsonFields& f) override;
};

struct CityCustomData final : ICustomData {
    /// The resource whose storage counts what the city has earned towards its next level.
    std::string exchangeResource;

    void Fields(JsonFields& f) override;
};

}  // namespace tanwick::game
