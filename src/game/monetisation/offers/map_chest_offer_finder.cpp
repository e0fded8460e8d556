/*
 * Offers the player something for the goods of the map's factories, one item after another.
 * `Initialize` collects the items once, so factories that appear later are not considered until it
 * runs again. Each request then hands the next item to the `OfferController`, which picks the
 * offer and decides whether it starts.
 */
#include "game/monetisation/offers/map_chest_offer_finder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/economy/buildings/hex_building.h"
#include "game/map/map.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {

void MapChestOfferFinder::Initialize() {
    buildInventoryItems = FindAllItems(map.GetAllBuildings());
}

std::vector<InventoryItem*> MapChestOfferFinder::FindAllItems(const std::vector<IHexBuilding*>& buildings) const {
    std::vector<InventoryItem*> items;
    for (const IHexBuilding* building : buildings) {
        if (building->Kind() != BuildingTypes::Factory) continue;
        for (const StoragePtr& storage : building->Storages()) {
            InventoryItem* item = inventoryFeature.FindItemByResource(storage->Resource());
            // A resource without an item gives null and is skipped. The count keeps the order of
            // first appearance without repeats.
            if (item && std::ranges::count(items, item) == 0) items.push_back(item);
        }
    }
    return items;
}

Task<bool> MapChestOfferFinder::ShowOfferForNextItem() {
    if (buildInventoryItems.empty()) {
        Log::Warning("The map has no factory to make an offer for");
        co_return false;
    }
    // With three items, calls take 0, 1, 2 and then 0 again. The turn moves on even if no offer
    // starts. An item without an offer leaves the controller's earlier candidate in place, so that
    // one may start instead.
    offerController.TakeOffer(*buildInventoryItems[index++ % buildInventoryItems.size()]);
    co_return co_await offerController.TryStartOffer();
}

}  // namespace tanwick::game
