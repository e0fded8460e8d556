#pragma once

#include <vector>

#include "game/foundation/identity/price_award.h"
#include "game/hud/labels/label_base.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class InventoryFeature;
class InventoryItem;
class Map;

/// A building's level as the stars of its present tier, and an arrow while the next level can be bought.
class LevelsStarsUI final : public BuildingUIBase {
public:
    static LevelsStarsUI& Build(GameObject& object);
    using BuildingUIBase::BuildingUIBase;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void UpdateStars();
    void UpdatePrice();
    static int GetUpgradeLevelBlock(const InventoryItem* item);

    std::vector<GameObject*> stars;
    Ref<GameObject> upIcon;
    /// The stars of one tier.
    int silverStarsCount = 2;
    PriceAward price;
    bool isBlockByItem = false;

    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<Map> map;
    Inject<InventoryFeature> inventory;
    Inject<SignalBus> bus;
};

}  // namespace tanwick::game
