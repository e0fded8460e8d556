/*
 * Connects the labels and pointers drawn over the map to the signals by which buildings and coins
 * announce themselves. The views are taken from the scene's hierarchy, and locks for sectors are
 * built on demand by a factory.
 */
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/hud/labels/prices/tiles_prices_ui.h"
#include "game/hud/labels/world_space_ui.h"
#include "game/hud/pointers/city_pointers.h"

namespace tanwick::game {
namespace {

// Any View used here must offer RegisterBuilding and UnregisterBuilding. Both handlers are bound
// together, so a view that learns of a building also hears when it goes.
template <class View>
void BindBuildingView(Container& container) {
    container.BindFromHierarchy<View>();
    container.BindHandler<BuildingRegisterUISignal, View>(
        [](View& view, const auto& signal) { view.RegisterBuilding(signal.building); });
    container.BindHandler<BuildingUnRegisterUISignal, View>(
        [](View& view, const auto& signal) { view.UnregisterBuilding(signal.building); });
}

}  // namespace

void MapLabelsInstaller::InstallBindings(Container& container) {
    BindBuildingView<WorldSpaceUI>(container);
    BindBuildingView<CityPointers>(container);
    // WorldSpaceUI is already bound by the call above, so just the handler is added. CityPointers
    // is told nothing of coins.
    container.BindHandler<CoinRegisterUISignal, WorldSpaceUI>(
        [](WorldSpaceUI& labels, const auto& signal) { labels.RegisterCoin(signal.Coin); });
    container.BindFromHierarchy<TilesPricesUI>();
    // The parent is resolved at each call, and the sector number is passed on to
    // SectorLockUI::Build.
    container.BindFactory<SectorLockUI::Factory>([&container](int sector) -> SectorLockUI& {
        GameObject& parent = *container.Resolve<UIHierarchyProvider>().sectorLocks;
        return container.Instantiate(SectorLockUI::Build, parent, sector);
    });
}

}  // namespace tanwick::game
