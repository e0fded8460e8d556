/*
 * Shows the player's items as one recycled scrolling list in two sections, owned items first. Each
 * opening flattens the inventory into scrollData, a run of header entries and item-row entries,
 * and the list then asks for heights and views by index into it. Tapping a cell opens the upgrade
 * window. When that window closes, its signal makes the list rebuild at the same scroll position,
 * because an upgrade can change what the rows show.
 */
#include "game/screens/inventory/inventory_popup.h"

#include <stdexcept>

#include "engine/inject/signal_bus.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/inventory/upgrade_inventory_popup.h"

namespace tanwick::game {
InventoryPopup& InventoryPopup::Build(GameObject& object) {
    object.SetName("InventoryPopup");
    auto& popup = object.AddComponent<InventoryPopup>();
    const auto window = kit::Window(object, "ITEMS", {.width = 900, .tall = true});
    window.CloseOnTap();
    popup.scroller = kit::List(window.body, 12);
    return popup;
}

bool InventoryPopup::IsHeader(int index) const {
    return std::holds_alternative<HeaderInventoryScrollData>(scrollData[static_cast<std::size_t>(index)]);
}

float InventoryPopup::RowHeight(int index) const {
    return IsHeader(index) ? InventoryCellHeader::kHeight : InventoryRowCell::kHeight;
}

ListRow& InventoryPopup::RowView(RecyclingList& list, int index) {
    // Both branches of the conditional need one common type, so the first is cast to the base and
    // the second converts to it.
    InventoryBaseCell& view = IsHeader(index) ? static_cast<InventoryBaseCell&>(list.TakeRow<InventoryCellHeader>())
                                              : list.TakeRow<InventoryRowCell>();
    view.SetData(scrollData[static_cast<std::size_t>(index)], [this](InventoryItem& item) { OpenCLick(item); });
    return view;
}

void InventoryPopup::OpenCLick(InventoryItem& item) const {
    uiHierarchyProvider->windowsProvider->upgradeInventoryPopup->Show(item);
}

// The cell is looked up once and then kept until OnEnable empties it. A header row holds no item
// cell, so the search goes on to the next visible row.
InventoryCell& InventoryPopup::GetFirstInventoryCell() {
    // Recycled rows stand in any order in the hierarchy, so the list is asked.
    for (const ListRow* row : scroller->VisibleRows()) {
        if (firstItemCell) break;
        firstItemCell = row->gameObject().GetComponentInChildren<InventoryCell>();
    }
    if (!firstItemCell) throw std::logic_error("The inventory shows no item");
    return *firstItemCell;
}

void InventoryPopup::OnEnable() {
    signalBus->Subscribe<CloseUpgradeInventoryPopupSignal>(this, &InventoryPopup::RebuildInPlace);
    CreateData();
    firstItemCell = {};
}

void InventoryPopup::OnDisable() {
    signalBus->Unsubscribe<CloseUpgradeInventoryPopupSignal>(this);
    signalBus->Fire(CloseInventoryPopupSignal{});
}

void InventoryPopup::CreateData() {
    scrollData.clear();
    AddSection(HEADER_RECEIVED, true);
    AddSection(HEADER_NOT_RECEIVED, false);
    scroller->SetSource(*this);
}

// The header is added even if no item follows it. A new row opens whenever count is a multiple of
// kItemsInRow: with n items to a row, the matching items 0, n and 2n each open one. The first
// match therefore opens a row, so back() holds a row and not the header when std::get reads it.
void InventoryPopup::AddSection(const char* header, bool isOwned) {
    scrollData.emplace_back(HeaderInventoryScrollData{header});
    std::size_t count = 0;
    for (InventoryItem& item : inventoryFeature->Items()) {
        if (item.Exists() != isOwned) continue;
        if (count++ % InventoryRowItemData::kItemsInRow == 0) {
            scrollData.emplace_back(InventoryRowItemData{&*globalResourceStorage, &*inventoryFeature, {}});
        }
        std::get<InventoryRowItemData>(scrollData.back()).items.push_back(&item);
    }
}

void InventoryPopup::RebuildInPlace() {
    // Read before CreateData, which clears the data and sets the source anew. The position is kept
    // as a row index, not as an item.
    const int firstRow = scroller->FirstVisibleIndex();
    CreateData();
    scroller->JumpTo(firstRow);
}

}  // namespace tanwick::game
