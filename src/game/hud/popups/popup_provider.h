/*
 * Keeps typed pointers to the popups for direct access, and a second list of them as interfaces
 * for calls that go to all.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tanwick::game {

class CityPopup;
class FactoryPopup;
class IBuildingPopup;
class IHexBuilding;
class MinePopup;
class QuestPopup;
class WarehousePopup;

/// Holds the five building popups.
class PopupProvider final : public Component {
public:
    static PopupProvider& Build(GameObject& canvas);

    // The getter shares its name with the type and hides it in this class, so the type is written
    // with `game::`.
    game::FactoryPopup& FactoryPopup() const { return *factoryPopup; }
    /// Null for the rocket and for mountains.
    IBuildingPopup* GetPopupForBuilding(const IHexBuilding& building) const;
    void HideAll() const;

private:
    void Awake() override;

    game::FactoryPopup* factoryPopup = nullptr;
    MinePopup* minePopup = nullptr;
    CityPopup* cityPopup = nullptr;
    QuestPopup* questPopup = nullptr;
    WarehousePopup* warehousePopup = nullptr;
    std::vector<IBuildingPopup*> allPopups;
};

}  // namespace tanwick::game
