#pragma once

#include "game/hud/popups/building_popup.h"
#include "game/hud/popups/production/production_building_popup.h"

namespace tanwick::game {

/// A mine: what it digs and how many units it delivers at a time.
class MinePopup final : public Component, public IBuildingPopup {
public:
    static MinePopup& Build(GameObject& object);

    GameObject& Self() const override { return gameObject(); }
    Transform& PopupTransform() const override { return productionBuildingPopup->transform(); }
    void FillInfo(IHexBuilding& building) override;

private:
    Ref<ProductionBuildingPopup> productionBuildingPopup;
};

}  // namespace tanwick::game
