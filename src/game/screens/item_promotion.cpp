/*
 * Advertises two inventory items inside another window and singles out one of them in a panel with
 * a button. AddTo builds the widgets, and enabling the component subscribes to both items and
 * fills the views. Any change to either item refreshes everything, chooses the promoted item anew
 * and then raises ItemsChanged. Taps on a card or on the button lead to OfferItem. The gains are
 * not part of that refresh and change only when ShowGains is called.
 */
#include "game/screens/item_promotion.h"

#include "engine/core/random.h"
#include "game/foundation/settings/card_settings.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/offers/offer_offline_popup.h"

namespace tanwick::game {

ItemPromotion& ItemPromotion::AddTo(GameObject& body, InventoryItemType goldType, InventoryItemType otherType) {
    const auto column = kit::Column(body).Named("Items");
    auto& promotion = column.Object().AddComponent<ItemPromotion>();
    // Set before the views are built, since each tap handler keeps a reference to its element. The
    // elements must stay where they are from then on.
    promotion.items = {ItemView{goldType}, ItemView{otherType}};
    const auto row = kit::Row(column);
    for (ItemView& view : promotion.items) promotion.AddItemView(row, view);
    promotion.AddPurchasePanel(column);
    return promotion;
}

void ItemPromotion::AddItemView(GameObject& row, ItemView& view) {
    const auto card = kit::Card(row).Named(&view == items.data() ? "First" : "Second").Size(440, 170).AsRow(14, 18);
    view.image = kit::IconTile(card, {}, 124);
    const auto texts = kit::Column(card, 2).Grow();
    view.purpose = kit::Label(texts, {}, theme::kTiny.In(theme::kMutedInk)).Left().Wrap();
    const auto figures = kit::Row(texts, 12).Left();
    view.level = kit::Label(figures);
    // Hidden until ShowGains supplies a figure, so a window that never calls it shows no gain.
    view.gain = kit::Label(figures, {}, theme::kBody.In(theme::kGreenInk)).Hidden();
    view.padlock = kit::Icon(view.image->gameObject(), "inventoryLock", 60).At(Anchor::BottomRight, {-6, 10});
    kit::Tappable(card)->Clicked.Subscribe(this, [this, &view] { OfferItem(ItemOf(view)); });
}

void ItemPromotion::AddPurchasePanel(GameObject& column) {
    const auto panel = kit::Inset(column).Named("Promoted").AsRow();
    purchasePanelItem = panel;
    imageCards = kit::Icon(panel, {}, 140);
    imageItemInCards = kit::Icon(imageCards->gameObject(), {}, 76).At(Anchor::Center, {-6, 0});
    nameItem = kit::Label(panel).Grow().Left().Wrap();
    const auto get =
        kit::TextButton(panel, "GET", theme::kPurple).Named("GetItem").Size(220, theme::kSmallButtonHeight);
    // Reads chosenItem at the time of the tap, so it follows later choices. UpdateView hides this
    // panel while there is no choice, which keeps the button out of reach when the pointer is
    // null.
    get->Clicked.Subscribe(this, [this] { OfferItem(*chosenItem); });
}

// The first view takes the gold figure and the second the other, told apart by address. An item
// that isn't owned adds nothing yet, so its gain is hidden.
void ItemPromotion::ShowGains(int gold, int other) {
    for (const ItemView& view : items) {
        view.gain->SetText('+' + IntExtension::ToKFormat(&view == items.data() ? gold : other));
        view.gain->gameObject().SetActive(ItemOf(view).Exists());
    }
}

void ItemPromotion::OnEnable() {
    for (const ItemView& view : items)
        ItemOf(view).OnUpgradeOrExistsChanged.Subscribe(this, [this] {
            // The views are refreshed before the event is raised, so listeners find them up to
            // date.
            UpdateView();
            ItemsChanged.Raise();
        });
    UpdateView();
}

void ItemPromotion::OnDisable() {
    for (const ItemView& view : items) ItemOf(view).OnUpgradeOrExistsChanged.Unsubscribe(this);
}

void ItemPromotion::OfferItem(const InventoryItem& item) const {
    // An item at its top level has nothing left to offer, so a tap on its card does nothing.
    if (!item.IsMaxLevel()) offerPopup->Show(item);
}

InventoryItem& ItemPromotion::ItemOf(const ItemView& view) const {
    return *inventoryFeature->GetItem(view.type);
}

// If just one item is owned, the other is promoted. If both or neither are owned, an item at its
// top level gives way to the other, and null means that both are there. Otherwise a random draw
// decides, and as this runs on each refresh, the choice can change from one to the next.
InventoryItem* ItemPromotion::ChooseItem() const {
    InventoryItem& gold = ItemOf(items[0]);
    InventoryItem& other = ItemOf(items[1]);
    if (gold.Exists() != other.Exists()) return gold.Exists() ? &other : &gold;
    if (gold.IsMaxLevel()) return other.IsMaxLevel() ? nullptr : &other;
    return other.IsMaxLevel() || Random::Shared().Range(0, 2) == 1 ? &gold : &other;
}

void ItemPromotion::UpdateView() {
    for (const ItemView& view : items) UpdateItemView(view);
    chosenItem = ChooseItem();
    purchasePanelItem->SetActive(chosenItem != nullptr);
    // With nothing to promote, the hidden panel keeps its old picture and name.
    if (!chosenItem) return;

    const InventoryItemSettings& settings = chosenItem->Settings();
    imageItemInCards->SetSprite(settings.iconForCards);
    nameItem->SetText(settings.title);
    imageCards->SetSprite(inventoryFeature->CardSettings().GetIconByRarity(settings.itemRarity).doubleIcon);
}

// An item that isn't owned is greyed out with a padlock and shows no level. Its purpose is shown
// either way, so the player can see what it would do.
void ItemPromotion::UpdateItemView(const ItemView& view) const {
    const InventoryItem& item = ItemOf(view);
    view.image->SetSprite(item.Settings().icon);
    view.image->SetColor(item.Exists() ? theme::kWhite : theme::kDisabled);
    view.padlock->SetActive(!item.Exists());
    view.purpose->SetText(item.Settings().applyDescription);
    view.level->gameObject().SetActive(item.Exists());
    view.level->SetText(item.IsMaxLevel() ? MAX_LEVEL_TEXT : fmt::format("LV.{}", item.Level()));
}

}  // namespace tanwick::game
