/*
 * Lists the non-empty storages of a tapped building in a grid, or a hint when there are none.
 * FillInfo hides the old entries, shows one for each stocked storage and then opens the popup.
 * Entries are kept by resource and reused while the storage stays the same.
 */
#include "game/hud/popups/warehouse_popup.h"

#include "engine/input/input.h"
#include "game/economy/buildings/hex_building.h"
#include "game/hud/labels/buildings/storage_ui.h"
#include "game/hud/popups/popup_heading.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

StorageUI& BuildItem(GameObject& object) {
    kit::Widget(object).Named("Item").Skin(theme::kInset).AsRow(6, {12, 0});
    return object.AddComponent<StorageUI>(theme::kLarge, 84);
}

}  // namespace

WarehousePopup& WarehousePopup::Build(GameObject& object) {
    object.SetName("WarehousePopup");
    auto& popup = object.AddComponent<WarehousePopup>();
    const auto panel = kit::Bubble(object, 684);
    kit::Icon(PopupHeading::AddTo(panel, "Warehouse", "IN STORE").row, "icons/warehouse", 104);
    popup.itemsParent = kit::Grid(panel, 3, {200, 108}, 12).Named("Items");

    const auto hint = kit::Inset(panel).Named("Empty").AsColumn(4);
    kit::Label(hint, "The warehouse is empty");
    kit::Label(hint, "Link a building to fill it", theme::kNote);
    popup.hintWarehouseEmpty = hint;
    return popup;
}

void WarehousePopup::OnEnable() {
    // Listens for touches only while enabled; OnDisable ends it.
    Global<Input>().FingerDown.Subscribe(this, &WarehousePopup::OnFingerDown);
}

void WarehousePopup::OnDisable() {
    Global<Input>().FingerDown.Unsubscribe(this);
}

void WarehousePopup::OnFingerDown(const Finger& finger) {
    // Touches that begin on the interface are ignored, so using the popup itself does not close
    // it.
    if (!finger.startedOverInterface) Hide();
}

void WarehousePopup::FillInfo(IHexBuilding& building) {
    // Entries are hidden rather than destroyed, so ShowItem can reuse them. Those not shown again
    // below stay hidden.
    for (const auto& [resource, item] : items) item->gameObject().SetActive(false);
    bool isEmpty = true;
    for (const StoragePtr& storage : building.Storages()) {
        if (storage->Empty()) continue;
        ShowItem(storage);
        isEmpty = false;
    }
    hintWarehouseEmpty->SetActive(isEmpty);
    itemsParent->SetActive(!isEmpty);
    Open();
}

void WarehousePopup::ShowItem(const StoragePtr& storage) {
    Ref<StorageUI>& item = items[storage->Resource()];
    // A storage label keeps its storage for life, so another warehouse needs a new one.
    if (!item || item->Storages().front() != storage) {
        if (item) item->gameObject().Destroy();
        // Created inactive so that the storage is set before the entry is first enabled.
        item = InstantiateInactive(BuildItem, *itemsParent);
        item->SetStorages({storage});
    }
    // Moves the entry to the end. As storages are visited in order, the visible entries follow
    // that order, not the order of their creation.
    item->gameObject().SetSiblingIndex(itemsParent->ChildCount());
    item->gameObject().SetActive(true);
}

}  // namespace tanwick::game
