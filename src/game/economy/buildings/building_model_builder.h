#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/economy/buildings/building_model.h"

namespace tanwick::game {

class GlobalResourceStorage;
class IHexBuilding;
class InventoryFeature;
class ResourcesSettings;
struct GoalInfo;

/// Makes the model of each kind of building: which storages it has, which of them links may fill or empty, and
/// whether it produces. The wallet must exist first.
class BuildingModelBuilder {
public:
    using Data = BuildingsSettings::BuildingData;

    BuildingModelBuilder(const ResourceStorage::Factory& storageFactory, const ResourcesSettings& resourcesSettings,
                         const GlobalResourceStorage& wallet, InventoryFeature& inventory)
        : storageFactory(storageFactory), resourcesSettings(resourcesSettings), wallet(wallet), inventory(inventory) {}

    std::unique_ptr<BuildingModel> BuildMine(const Data& data) const;
    std::unique_ptr<BuildingModel> BuildFactory(const Data& data) const;
    std::unique_ptr<BuildingModel> BuildWarehouse(const Data& data) const;
    std::unique_ptr<BuildingModel> BuildCity(const Data& data) const;
    std::unique_ptr<BuildingModel> BuildQuest(const Data& data, std::span<const PriceAward> tasks) const;
    /// `task` is null for a rocket that has done them all.
    std::unique_ptr<BuildingModel> BuildGoal(const Data& data, const GoalInfo* task) const;
    std::unique_ptr<BuildingModel> BuildMountains(const Data& data) const;

    /// Gives a rocket an empty storage for `task` in place of what it had, or none for null.
    void SetGoalTask(BuildingModel& rocket, const GoalInfo* task) const;

    /// Ties a new model to its building and sets it up.
    void Setup(BuildingModel& model, IHexBuilding& building) const;

private:
    StoragePtr Public(std::string_view resource, int limit = ResourceStorage::kNoLimit) const;
    StoragePtr Private(std::string_view resource, int limit) const;
    StorageList OneForEachResource(bool isPublic) const;
    std::unique_ptr<BuildingModel> BuildProducer(const Data& data, std::vector<IResourceGenerator::Input> inputs,
                                                 const StoragePtr& output) const;

    const ResourceStorage::Factory& storageFactory;
    const ResourcesSettings& resourcesSettings;
    const GlobalResourceStorage& wallet;
    InventoryFeature& inventory;
};

}  // namespace tanwick::game
