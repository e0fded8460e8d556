/*
 * Carries the numbers of the settings record into the parts of a building. `Setup` applies the
 * link limits and the current level, then subscribes `SetupLevel`, so a later level-up takes the
 * same path.
 */
#include "game/economy/buildings/building_model.h"

#include "engine/core/log.h"

namespace tanwick::game {

void BuildingModel::Setup() {
    ConnectableExtensions::SetupTransfersCount(connectable, buildingData);
    SetupLevel();
    level.OnLevelUp.Subscribe(this, &BuildingModel::SetupLevel);
}

void BuildingModel::SetupLevel() {
    // A building without levels keeps the limits its storages were created with.
    if (level.MaxLevel() == 0) return;
    const auto& data = level.GetCurrentData();

    ConnectableExtensions::SetupLevel(connectable, data);
    // The record is probed by interface, so it may carry an interval, a storage limit, both or
    // neither.
    if (const auto* production = dynamic_cast<const IGeneratorInterval*>(&data); production && generator) {
        generator->UpdateInterval(production->GeneratorInterval());
    }
    if (const auto* capacity = dynamic_cast<const IStorageLimit*>(&data)) {
        for (const StoragePtr& storage : storages) storage->SetLimit(capacity->StorageLimit());
    }
}

void BuildingModel::SetOpen() {
    if (open) {
        Log::Error("Building already opened!");
        return;
    }
    open = true;
    Opened.Raise();
}

}  // namespace tanwick::game
