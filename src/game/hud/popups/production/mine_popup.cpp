/*
 * Reads the mined resource from the building's custom data and the units per delivery from its
 * current level, hands both to the shared production panel and shows that panel. Opening the popup
 * itself is left to the caller.
 */
#include "game/hud/popups/production/mine_popup.h"

#include "game/economy/buildings/hex_building.h"

namespace tanwick::game {

MinePopup& MinePopup::Build(GameObject& object) {
    object.SetName("MinePopup");
    auto& popup = object.AddComponent<MinePopup>();
    popup.productionBuildingPopup = ProductionBuildingPopup::AddTo(object, "icons/clock", 660);
    return popup;
}

void MinePopup::FillInfo(IHexBuilding& building) {
    const auto* custom = building.BuildingData().GetCustomData<MineCustomData>();
    const auto& level = dynamic_cast<const MineLevelData&>(building.Level().GetCurrentData());
    productionBuildingPopup->SetProduct(custom->resource, level.quantityInDelivery);
    productionBuildingPopup->Show(building);
}

}  // namespace tanwick::game
