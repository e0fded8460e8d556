#pragma once

#include <deque>
#include <string_view>

#include "game/foundation/lifecycle.h"
#include "game/progression/inventory/inventory_item.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class CardSettings;
class InventoryDataLayer;
class ResourcesSettings;

/// An item's level has changed and is saved.
struct UpgradeInventoryItemSignal {};

/// The player's items and their cards, one of each for every entry of the catalogue. It is restored when it is made,
/// and between `Initialize` and `Dispose` saves every change. The first card of an item unlocks it and is used up.
class InventoryFeature final : public ICoreGameplayFeature, public Owner {
public:
    InventoryFeature(const game::InventorySettings& settings, InventoryDataLayer& dataLayer,
                     const ResourcesSettings& resourcesSettings, const game::CardSettings& cardSettings,
                     SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override;

    /// Both in catalogue order.
    std::deque<InventoryItem>& Items() { return items; }
    std::deque<InventoryCardStorage>& Cards() { return cards; }
    const game::CardSettings& CardSettings() const { return cardSettings; }
    const game::InventorySettings& InventorySettings() const { return settings; }

    // A lookup answers the first match, or null. Every type but `None` has an item.
    InventoryItem* GetItemByGuid(std::string_view guid);
    InventoryItem* GetItem(InventoryItemType type);
    InventoryItem* GetItem(ResourceProductionType line);
    /// The item of the resource's production line.
    InventoryItem* FindItemByResource(std::string_view resource);

    InventoryCardStorage* GetCardByGuid(std::string_view guid);
    InventoryCardStorage* FindCard(InventoryItemType type);
    InventoryCardStorage* FindCard(std::string_view cardId) { return GetCardByGuid(cardId); }
    InventoryCardStorage* GetRandomCard(Rarity rarity);

private:
    void CardAddOrRemove(InventoryCardStorage& storage, int amount);
    void ItemOnOnUpgradeOrExistsChanged();

    const game::InventorySettings& settings;
    InventoryDataLayer& dataLayer;
    const ResourcesSettings& resourcesSettings;
    const game::CardSettings& cardSettings;
    SignalBus& signalBus;
    std::deque<InventoryItem> items;
    std::deque<InventoryCardStorage> cards;
};

}  // namespace tanwick::game
