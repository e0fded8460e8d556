#pragma once

#include <memory>
#include <utility>

#include "game/economy/buildings/building_level.h"
#include "game/economy/connections/connectable.h"
#include "game/economy/production/resource_generator.h"

namespace tanwick::game {

/// What the economy knows of a building: its level, storages, production and link endpoint, and whether the
/// player has opened it. `BuildingModelBuilder` fills it for each kind.
class BuildingModel final : public Owner {
public:
    explicit BuildingModel(const BuildingsSettings::BuildingData& buildingData)
        : buildingData(buildingData), level(buildingData) {}

    const BuildingsSettings::BuildingData& BuildingData() const { return buildingData; }
    IBuildingLevel& Level() { return level; }
    game::Connectable& Connectable() { return connectable; }
    const StorageList& Storages() const { return storages; }
    void SetStorages(StorageList value) { storages = std::move(value); }
    /// Null but for mines and factories.
    IResourceGenerator* Generator() const { return generator.get(); }
    void SetGenerator(std::unique_ptr<IResourceGenerator> value) { generator = std::move(value); }

    /// Applies the link limits and the first level, and follows the level from then on.
    void Setup();
    void SetupLevel();

    bool Open() const { return open; }
    void SetOpen();

    Event<> Opened;

private:
    const BuildingsSettings::BuildingData& buildingData;
    BuildingLevel level;
    game::Connectable connectable;
    StorageList storages;
    std::unique_ptr<IResourceGenerator> generator;
    bool open = false;
};

}  // namespace tanwick::game
