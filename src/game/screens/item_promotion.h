#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/progression/inventory/inventory_settings.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class InventoryFeature;
class InventoryItem;
class OfferOfflinePopup;

/// The foot of a window whose reward two items raise: it shows both with their levels or a padlock, and promotes
/// one that the player lacks or can still improve. It follows the items while it is shown. A tap on either item, or
/// on the promoted one, offers that item unless it is at its top level.
class ItemPromotion final : public Component {
public:
    static constexpr char MAX_LEVEL_TEXT[] = "MAX";

    static ItemPromotion& AddTo(GameObject& body, InventoryItemType goldType, InventoryItemType otherType);

    /// What each item adds to the reward in the window; shown for an item that is owned.
    void ShowGains(int gold, int other);

    /// One of the two was found or upgraded while they were shown.
    Event<> ItemsChanged;

private:
    struct ItemView {
        InventoryItemType type = InventoryItemType::None;
        Ref<Image> image;
        Ref<GameObject> padlock;
        Ref<Text> level;
        Ref<Text> purpose;
        Ref<Text> gain;
    };

    void AddItemView(GameObject& row, ItemView& view);
    void AddPurchasePanel(GameObject& column);
    void OnEnable() override;
    void OnDisable() override;

    void OfferItem(const InventoryItem& item) const;
    InventoryItem& ItemOf(const ItemView& view) const;
    InventoryItem* ChooseItem() const;
    void UpdateView();
    void UpdateItemView(const ItemView& view) const;

    Inject<InventoryFeature> inventoryFeature;
    Inject<OfferOfflinePopup> offerPopup;
    std::array<ItemView, 2> items;
    InventoryItem* chosenItem = nullptr;
    Ref<GameObject> purchasePanelItem;
    Ref<Image> imageCards;
    Ref<Image> imageItemInCards;
    Ref<Text> nameItem;
};

}  // namespace tanwick::game
