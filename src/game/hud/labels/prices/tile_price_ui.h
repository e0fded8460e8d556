#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identity/price_award.h"

namespace tanwick::game {

class HexTile;
class LevelSectorInfoProvider;
class Map;
class PriceUI;

/// What one tile costs now. While it is enabled it follows the price, which rises with every tile of its sector.
class TilePriceUI final : public Component {
public:
    static TilePriceUI& Build(GameObject& object);

    HexTile& Tile() const { return *tile; }
    /// Where a building stands, the price moves to its foot and gets a plate.
    void SetTile(HexTile& value, bool aboveBuilding);
    PriceAward GetPrice() const;
    void BlickColorPrice();

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePrice();

    Ref<PriceUI> priceUI;
    Ref<GameObject> aboveBuildingPanel;
    Inject<Map> map;
    Inject<LevelSectorInfoProvider> levelSectorInfoProvider;
    HexTile* tile = nullptr;
};

}  // namespace tanwick::game
