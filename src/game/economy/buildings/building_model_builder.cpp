/*
 * Decides, for each kind of building, which storages exist and which of them links may fill or
 * empty. The lists hold shared pointers to the same storages, so a unit that arrives through a
 * link is at once in the building's stock and within reach of its generator. A model is made in
 * two steps: a `Build` method creates it from the record alone, and `Setup` later ties it to its
 * object and applies the level.
 */
#include "game/economy/buildings/building_model_builder.h"

#include <stdexcept>
#include <utility>

#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/progression/goals/goal_info.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {
namespace {

// The model keeps a reference to `data`, so the record must outlive it. Storages in the transfer
// lists should also be in `storages`, or the building would not list them as its own.
std::unique_ptr<BuildingModel> Assemble(const BuildingsSettings::BuildingData& data, StorageList storages,
                                        StorageList inTransfers, StorageList outTransfers) {
    auto model = std::make_unique<BuildingModel>(data);
    model->SetStorages(std::move(storages));
    ConnectableExtensions::Setup(model->Connectable(), nullptr, std::move(inTransfers), std::move(outTransfers));
    return model;
}

}  // namespace

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildMine(const Data& data) const {
    // A limit of 1 makes the mine wait for a link after one unit, unless its level record brings
    // another storage limit.
    return BuildProducer(data, {}, Public(data.GetCustomData<MineCustomData>()->resource, 1));
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildFactory(const Data& data) const {
    const auto& recipe = *data.GetCustomData<FactoryCustomData>();
    std::vector<IResourceGenerator::Input> inputs;
    inputs.reserve(recipe.inResourceData.size());
    // There is one storage per recipe entry, paired with the amount that the recipe asks of it.
    for (const auto& input : recipe.inResourceData) inputs.push_back({Public(input.resource), input.exchangeCount});
    return BuildProducer(data, std::move(inputs), Public(recipe.outResource));
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildWarehouse(const Data& data) const {
    const StorageList storages = OneForEachResource(true);
    // The same storages go in and out, so whatever one link delivers another can take away.
    return Assemble(data, storages, storages, storages);
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildCity(const Data& data) const {
    const StorageList storages = OneForEachResource(false);
    const auto& exchange = RequireStorage(storages, data.GetCustomData<CityCustomData>()->exchangeResource);
    StorageList forSale = storages;
    // The exchange storage counts earnings, so links must not fill it. It stays in `storages`,
    // where `CityModel` looks it up, and leaves only the copy. With resources A, B and C and
    // exchange B, the city has A, B and C but accepts A and C.
    std::erase_if(forSale, [&](const StoragePtr& storage) { return storage.get() == &exchange; });
    return Assemble(data, storages, std::move(forSale), {});
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildQuest(const Data& data,
                                                                std::span<const PriceAward> tasks) const {
    StorageList storages;
    // The limit is the amount asked for, so a full storage means a finished task. Two tasks for
    // the same currency get a storage each.
    for (const PriceAward& task : tasks) storages.push_back(Private(task.currency, task.amount));
    return Assemble(data, storages, storages, {});
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildGoal(const Data& data, const GoalInfo* task) const {
    auto model = std::make_unique<BuildingModel>(data);
    SetGoalTask(*model, task);
    return model;
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildMountains(const Data& data) const {
    return std::make_unique<BuildingModel>(data);
}

void BuildingModelBuilder::SetGoalTask(BuildingModel& rocket, const GoalInfo* task) const {
    StorageList storages;
    if (task) storages.push_back(Private(task->ResourceTypeGuid(), task->targetValueN));
    // Both lists are replaced together, or links would go on filling a storage that the rocket no
    // longer has. The first call takes a copy because the second moves the list away.
    rocket.SetStorages(storages);
    rocket.Connectable().SetInTransfers(std::move(storages));
}

void BuildingModelBuilder::Setup(BuildingModel& model, IHexBuilding& building) const {
    model.Connectable().SetTransform(&building.transform());
    model.Connectable().SetBuilding(building);
    model.Setup();
}

StoragePtr BuildingModelBuilder::Public(std::string_view resource, int limit) const {
    return storageFactory.Create(resource, false, limit, true);
}

StoragePtr BuildingModelBuilder::Private(std::string_view resource, int limit) const {
    return storageFactory.Create(resource, false, limit, false);
}

StorageList BuildingModelBuilder::OneForEachResource(bool isPublic) const {
    StorageList storages;
    for (const auto& type : resourcesSettings.resourceTypes) {
        // Money and keys belong to the wallet, so no building stocks them.
        if (wallet.IsMoney(type.guid) || wallet.IsKey(type.guid)) continue;
        storages.push_back(storageFactory.Create(type.guid, false, ResourceStorage::kNoLimit, isPublic));
    }
    return storages;
}

std::unique_ptr<BuildingModel> BuildingModelBuilder::BuildProducer(const Data& data,
                                                                   std::vector<IResourceGenerator::Input> inputs,
                                                                   const StoragePtr& output) const {
    // Looked up before anything is built, because the generator takes the backpack by reference
    // and cannot do without it.
    const InventoryItem* backpack = inventory.GetItem(InventoryItemType::Backpack);
    if (!backpack) throw std::logic_error("The inventory has no backpack");

    StorageList inTransfers;
    for (const auto& input : inputs) inTransfers.push_back(input.storage);
    // Copied before the output is added, so that links cannot deliver the product. A factory with
    // two inputs gets three storages, two of them in and one out; a mine has one storage, which is
    // out.
    StorageList storages = inTransfers;
    storages.push_back(output);

    auto model = Assemble(data, std::move(storages), std::move(inTransfers), {output});
    model->SetGenerator(std::make_unique<ResourceGenerator>(output, 0, std::move(inputs), 1, *backpack));
    return model;
}

}  // namespace tanwick::game
