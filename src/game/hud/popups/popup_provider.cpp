/*
 * Creates the five building popups under one canvas and picks the one that fits a building's kind.
 * They are made inactive, which the city popup depends on: it reads its building when enabled and
 * has none before it is filled.
 */
#include "game/hud/popups/popup_provider.h"

#include "game/economy/buildings/hex_building.h"
#include "game/hud/popups/city_popup.h"
#include "game/hud/popups/production/factory_popup.h"
#include "game/hud/popups/production/mine_popup.h"
#include "game/hud/popups/quest_popup.h"
#include "game/hud/popups/warehouse_popup.h"

namespace tanwick::game {

PopupProvider& PopupProvider::Build(GameObject& canvas) {
    auto& provider = canvas.AddComponent<PopupProvider>();
    provider.factoryPopup = &InstantiateInactive(game::FactoryPopup::Build, canvas);
    provider.minePopup = &InstantiateInactive(MinePopup::Build, canvas);
    provider.cityPopup = &InstantiateInactive(CityPopup::Build, canvas);
    provider.questPopup = &InstantiateInactive(QuestPopup::Build, canvas);
    provider.warehousePopup = &InstantiateInactive(WarehousePopup::Build, canvas);
    return provider;
}

void PopupProvider::Awake() {
    // Copies the pointers, so it has to run after Build has set them.
    allPopups = {factoryPopup, minePopup, cityPopup, questPopup, warehousePopup};
}

IBuildingPopup* PopupProvider::GetPopupForBuilding(const IHexBuilding& building) const {
    switch (building.Kind()) {
        case BuildingTypes::Mine: return minePopup;
        case BuildingTypes::Factory: return factoryPopup;
        case BuildingTypes::Warehouse: return warehousePopup;
        case BuildingTypes::City: return cityPopup;
        case BuildingTypes::Quest: return questPopup;
        // The popup controller takes null as nothing to open.
        default: return nullptr;
    }
}

// Popups that are already closed get the call too, so Hide has to bear being repeated.
void PopupProvider::HideAll() const {
    for (IBuildingPopup* popup : allPopups) popup->Hide();
}

}  // namespace tanwick::game
