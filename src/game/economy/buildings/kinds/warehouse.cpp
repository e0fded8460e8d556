#include "game/economy/buildings/kinds/warehouse.h"

#include <algorithm>

#include "game/economy/buildings/building_model_builder.h"
#include "game/economy/presentation/building_shell.h"
#include "game/map/play_state/play_state_data.h"

namespace tanwick::game {

Warehouse& Warehouse::Build(GameObject& object, std::string_view modelName) {
    BuildingShell::Add(object).AddWorkingModel(modelName);
    return object.AddComponent<Warehouse>();
}

std::unique_ptr<BuildingModel> Warehouse::OnInitializeModel(const PlayStateData& playState) {
    auto model = modelBuilder->BuildWarehouse(BuildingData());
    // It opens again at every load. If its tile was saved as open, the saved stock includes what it started with.
    const bool openedBefore =
        std::ranges::any_of(playState.openTiles, [this](HexData tile) { return tile.Is(CubePosition()); });
    if (!openedBefore) model->Opened.Subscribe(this, &Warehouse::AddInitialResources);
    return model;
}

void Warehouse::AddInitialResources() {
    for (const PriceAward& stock : resourcesOnInit) RequireStorage(Storages(), stock.currency).Add(stock.amount);
}

}  // namespace tanwick::game
