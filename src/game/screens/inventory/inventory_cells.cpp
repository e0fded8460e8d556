/*
 * Fills the rows of the inventory's list, which are either a header or up to three items. Each row
 * view takes the variant and picks out its own kind, and an item row passes its entries on to
 * cells that it made once in Build. A cell keeps the item and the delegate of its latest SetData,
 * and a tap hands that item to that delegate.
 */
#include "game/screens/inventory/inventory_cells.h"

#include <algorithm>
#include <utility>

#include "game/economy/storage/global_resource_storage.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game {

InventoryCell& InventoryCell::AddTo(GameObject& parent) {
    const auto root = kit::Box(parent, "Cell").Size(246, 296);
    auto& cell = root->AddComponent<InventoryCell>();
    cell.background = kit::Icon(root).Named("Card").Fill();
    cell.background->SetPreserveAspect(false);
    cell.mainImage = kit::Icon(root, {}, 170).Named("Item").At(Anchor::Center, {0, 26});

    const auto plate = kit::Box(root, "Plate").Size(176, 54).At(Anchor::Bottom, {0, 58});
    kit::Shape(plate, theme::kPill.face);
    cell.description = kit::Label(plate, "", theme::kSmall.In(theme::kWhite)).Named("Level").Fill({10, 0});
    // Lock and arrow sit in nearly the same corner. They cannot collide, because SetData shows the
    // lock for a missing item and the arrow just for an existing one.
    cell.lockObject = kit::Icon(root, "icons/lock", 76).Named("Lock").At(Anchor::TopRight, {-40, -42});
    cell.upObject = kit::Icon(root, "icons/arrow_up", 84).Named("Up").At(Anchor::TopRight, {-38, -42});

    cell.selectButton = kit::Tappable(root);
    // Subscribed once per cell. SetData swaps the delegate instead, so filling a cell again does
    // not add handlers.
    cell.selectButton->Clicked.Subscribe(&cell, &InventoryCell::SelectItem);
    return cell;
}

void InventoryCell::SetData(InventoryItem& shown, const GlobalResourceStorage& wallet, InventoryFeature& inventory,
                            OnClickDelegate onClick) {
    selectDelegate = std::move(onClick);
    // The item is kept by address and must stay alive until the cell is given another or can no
    // longer be tapped.
    item = &shown;
    const InventoryItemSettings& settings = shown.Settings();
    gameObject().SetName(settings.title);

    lockObject->SetActive(!shown.Exists());
    description->SetText(shown.Exists() ? "Level " + std::to_string(shown.Level()) : "Lock");
    mainImage->SetSprite(settings.icon);
    mainImage->SetGrayscale(!shown.Exists());
    // The arrow needs an owned item below its top level, enough currency and enough cards, where
    // an exact match suffices. The order matters: the card is looked up last, after the checks on
    // the item and the wallet have passed.
    upObject->SetActive(shown.Exists() && !shown.IsMaxLevel() && wallet.CanWithdraw(shown.LevelUpPrice()) &&
                        inventory.FindCard(settings.itemType)->Amount() >= shown.CardLevelUpPrice());

    const auto& looks = inventory.InventorySettings().inventoryVisualData;
    const auto look = std::ranges::find(looks, settings.itemRarity, &InventoryVisualData::itemRarity);
    // The check keeps the end iterator from being dereferenced when no look is listed for the
    // rarity.
    if (look != looks.end()) background->SetSprite(look->itemBackSprite);
}

void InventoryCell::SelectItem() const {
    // Does nothing while no delegate is set. SetData stores the item together with the delegate,
    // so the pointer is set whenever the call is made.
    if (selectDelegate) selectDelegate(*item);
}

InventoryCellHeader& InventoryCellHeader::Build(GameObject& object) {
    auto& header = object.AddComponent<InventoryCellHeader>();
    header.headerText = kit::Heading(kit::Widget(object).Named("Header").AsColumn(0, 0), "");
    return header;
}

// The delegate goes unused because a header has nothing to tap.
void InventoryCellHeader::SetData(const InventoryScrollData& data, const OnClickDelegate&) {
    if (const auto* header = std::get_if<HeaderInventoryScrollData>(&data)) headerText->SetText(header->description);
}

InventoryRowCell& InventoryRowCell::Build(GameObject& object) {
    auto& row = object.AddComponent<InventoryRowCell>();
    kit::Widget(object).Named("Items").AsRow(25, {20, 0}).Left();
    for (Ref<InventoryCell>& cell : row.rowCellViews) cell = InventoryCell::AddTo(object);
    return row;
}

void InventoryRowCell::SetData(const InventoryScrollData& data, const OnClickDelegate& onClick) {
    const auto* row = std::get_if<InventoryRowItemData>(&data);
    if (!row) return;
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        InventoryCell& cell = *rowCellViews[i];
        // A row of two items fills cells 0 and 1 and hides cell 2. A hidden cell keeps its old
        // data, and SetData replaces that before the cell is shown again.
        const bool isUsed = i < row->items.size();
        if (isUsed) cell.SetData(*row->items[i], *row->globalResourceStorage, *row->inventoryFeature, onClick);
        cell.gameObject().SetActive(isUsed);
    }
}

}  // namespace tanwick::game
