#pragma once

#include <cstddef>
#include <vector>

#include "game/foundation/lifecycle.h"

namespace tanwick::game {

class IHexBuilding;
class InventoryFeature;
class InventoryItem;
class Map;
class OfferController;

/// Finds the offers that map chests hold: those for the items of the level's factories, in turn.
class MapChestOfferFinder final : public IManuallyInitializable, public IManuallyDisposable {
public:
    MapChestOfferFinder(OfferController& offerController, const Map& map, InventoryFeature& inventoryFeature)
        : offerController(offerController), map(map), inventoryFeature(inventoryFeature) {}

    void Initialize() override;
    void Dispose() override { buildInventoryItems.clear(); }

    /// The items of what the factories among these store, each once.
    std::vector<InventoryItem*> FindAllItems(const std::vector<IHexBuilding*>& buildings) const;
    /// Answers whether an offer started.
    Task<bool> ShowOfferForNextItem();

private:
    OfferController& offerController;
    const Map& map;
    InventoryFeature& inventoryFeature;
    std::vector<InventoryItem*> buildInventoryItems;
    std::size_t index = 0;
};

}  // namespace tanwick::game
