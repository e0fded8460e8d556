/*
 * Keeps the inventory's items and card amounts in memory and moves them to and from a saved
 * record. Changes stay in memory until Serialize() is called.
 */
#include "game/progression/inventory/inventory_data_layer.h"

#include <algorithm>

#include "game/foundation/prefs/saved_record.h"
#include "game/progression/inventory/inventory_item.h"

namespace tanwick::game {

void InventoryItemData::Fields(JsonFields& f) {
    // The quoted names are the keys of the saved record.
    f("guid", guid)("level", level);
}

void CardInventoryData::Fields(JsonFields& f) {
    f("guid", guid)("amount", amount);
}

void InventorySerializationData::Fields(JsonFields& f) {
    f("items", items)("card", card);
}

InventoryDataLayer& InventoryDataLayer::Load() {
    // Without a saved record, data stays as it was.
    if (auto saved = LoadRecord<InventorySerializationData>(pref)) data = std::move(*saved);
    return *this;
}

void InventoryDataLayer::SetCard(const InventoryCardStorage& storage, int amount) {
    const auto found = std::ranges::find(data.card, storage.Guid(), &CardInventoryData::guid);
    if (found != data.card.end()) {
        // Replaces the amount and does not add to it: 5 set to 8 gives 8.
        found->amount = amount;
    } else {
        data.card.push_back({storage.Guid(), amount});
    }
}

void InventoryDataLayer::Serialize() const {
    SaveRecord(pref, data);
}

}  // namespace tanwick::game
