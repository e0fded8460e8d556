/*
 * Builds an item and a card store for each catalogue entry from the saved record, then writes
 * changes back. A card change reaches `CardAddOrRemove`, which may unlock the item and so set off
 * `ItemOnOnUpgradeOrExistsChanged`; both update the data layer in memory and then serialize it.
 * Nothing here adds to or removes from the two deques after the constructor, so the pointers that
 * lookups return stay good.
 */
#include "game/progression/inventory/inventory_feature.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/inject/signal_bus.h"
#include "game/foundation/extensions.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/progression/inventory/inventory_data_layer.h"

namespace tanwick::game {
namespace {

// A guid without a saved entry gives 0, so an item new to the catalogue starts locked and without
// cards.
template <class Entry>
int SavedValue(const std::vector<Entry>& entries, std::string_view guid, int Entry::* value) {
    const auto found = std::ranges::find(entries, guid, &Entry::guid);
    return found != entries.end() ? (*found).*value : 0;
}

template <class Field, class Value>
InventoryItem* FindItem(std::deque<InventoryItem>& items, Field InventoryItemSettings::* field, const Value& value) {
    for (InventoryItem& item : items) {
        if (item.Settings().*field == value) return &item;
    }
    return nullptr;
}

}  // namespace

InventoryFeature::InventoryFeature(const game::InventorySettings& settings, InventoryDataLayer& dataLayer,
                                   const ResourcesSettings& resourcesSettings, const game::CardSettings& cardSettings,
                                   SignalBus& signalBus)
    : settings(settings),
      dataLayer(dataLayer),
      resourcesSettings(resourcesSettings),
      cardSettings(cardSettings),
      signalBus(signalBus) {
    const InventorySerializationData& saved = dataLayer.Load().GetData();
    for (const InventoryItemSettings& entry : settings.items) {
        const int level = SavedValue(saved.items, entry.guid, &InventoryItemData::level);
        // The item clamps the level to its table: a saved 7 with five rows becomes 5 and is
        // logged. The record keeps the 7 until the next level change rewrites the list.
        if (items.emplace_back(entry, level).Level() != level) {
            Log::Warning("[Inventory] {} has no level {}", entry.title, level);
        }
        cards.emplace_back(entry.guid, std::max(SavedValue(saved.card, entry.guid, &CardInventoryData::amount), 0));
    }
}

void InventoryFeature::Initialize() {
    for (InventoryItem& item : items) {
        item.OnUpgradeOrExistsChanged.Subscribe(this, &InventoryFeature::ItemOnOnUpgradeOrExistsChanged);
    }
    for (InventoryCardStorage& card : cards) card.AddedOrRemoved.Subscribe(this, &InventoryFeature::CardAddOrRemove);
}

void InventoryFeature::Dispose() {
    for (InventoryItem& item : items) item.OnUpgradeOrExistsChanged.Unsubscribe(this);
    for (InventoryCardStorage& card : cards) card.AddedOrRemoved.Unsubscribe(this);
}

InventoryItem* InventoryFeature::GetItemByGuid(std::string_view guid) {
    return FindItem(items, &InventoryItemSettings::guid, guid);
}

InventoryItem* InventoryFeature::GetItem(InventoryItemType type) {
    return FindItem(items, &InventoryItemSettings::itemType, type);
}

InventoryItem* InventoryFeature::GetItem(ResourceProductionType line) {
    // Items outside the production lines can carry `None` too, so a search for it could return one
    // of those instead of null.
    if (line == ResourceProductionType::None) return nullptr;
    return FindItem(items, &InventoryItemSettings::resourceProductionTypeBlock, line);
}

InventoryItem* InventoryFeature::FindItemByResource(std::string_view resource) {
    return GetItem(resourcesSettings.GetByGuid(resource).productionType);
}

InventoryCardStorage* InventoryFeature::GetCardByGuid(std::string_view guid) {
    const auto found = std::ranges::find(cards, guid, &InventoryCardStorage::Guid);
    return found != cards.end() ? &*found : nullptr;
}

InventoryCardStorage* InventoryFeature::FindCard(InventoryItemType type) {
    const InventoryItem* item = GetItem(type);
    return item ? GetCardByGuid(item->Settings().guid) : nullptr;
}

// Candidates go by rarity alone, so cards of locked items and of items at their top level can come
// up too.
InventoryCardStorage* InventoryFeature::GetRandomCard(Rarity rarity) {
    std::vector<InventoryCardStorage*> ofRarity;
    for (const InventoryItemSettings& entry : settings.items) {
        if (entry.itemRarity == rarity) ofRarity.push_back(GetCardByGuid(entry.guid));
    }
    return ofRarity.empty() ? nullptr : CollectionExtensions::GetRandom(ofRarity);
}

void InventoryFeature::CardAddOrRemove(InventoryCardStorage& storage, int /*amount*/) {
    // Cards are made from the same catalogue entries as the items, so the lookup has a match.
    InventoryItem& item = *GetItemByGuid(storage.Guid());
    // The level goes up before the card is withdrawn, because `Withdraw` re-enters this method.
    // With 3 new cards the item reaches level 1, the nested call finds it owned and saves 2, and
    // the outer call saves 2 again. In the other order the nested call would still see a locked
    // item and take another card.
    if (!item.Exists() && storage.Exists()) {
        item.LevelUp();
        storage.Withdraw(1);
    }
    // The withdrawal has come through here already, so only the storage knows the amount that holds now.
    dataLayer.SetCard(storage, storage.Amount());
    dataLayer.Serialize();
}

// Rewrites the whole list, locked items included at level 0. The signal goes out last, so its
// listeners find the level already stored.
void InventoryFeature::ItemOnOnUpgradeOrExistsChanged() {
    std::vector<InventoryItemData> levels;
    levels.reserve(items.size());
    for (const InventoryItem& item : items) levels.push_back({item.Settings().guid, item.Level()});
    dataLayer.SetItems(std::move(levels));
    dataLayer.Serialize();
    signalBus.Fire<UpgradeInventoryItemSignal>();
}

}  // namespace tanwick::game
