/*
 * These markers decide when a dot on a bottom bar button shows. The inventory and upgrade markers
 * recompute on events from the storages and services their answer depends on, and once in
 * Initialize for the state they start from. The shop marker asks every second instead. Each update
 * works out the whole answer afresh, so the order and number of events do not matter.
 */
#include "game/hud/bottom_bar/button_markers.h"

#include <algorithm>

#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/clocks/interval_tick_service.h"
#include "game/progression/chests/shop_chest_controller.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::game {

void InventoryButtonMarker::Initialize() {
    for (InventoryCardStorage& cards : inventoryFeature->Cards()) {
        cards.AddedOrRemoved.Subscribe(this, &InventoryButtonMarker::UpdateMarker);
    }
    // An upgrade is paid before the level rises, and the new level has another price.
    for (InventoryItem& item : inventoryFeature->Items()) {
        item.OnUpgradeOnly.Subscribe(this, &InventoryButtonMarker::UpdateMarker);
    }
    globalResourceStorage->Star().AddedOrRemoved.Subscribe(this, &InventoryButtonMarker::UpdateMarker);
    // Events tell only of changes, so what can already be levelled up is checked here.
    UpdateMarker();
}

void InventoryButtonMarker::Dispose() {
    for (InventoryCardStorage& cards : inventoryFeature->Cards()) cards.AddedOrRemoved.Unsubscribe(this);
    for (InventoryItem& item : inventoryFeature->Items()) item.OnUpgradeOnly.Unsubscribe(this);
    globalResourceStorage->Star().AddedOrRemoved.Unsubscribe(this);
}

void InventoryButtonMarker::UpdateMarker() {
    SetMarkerActive(
        std::ranges::any_of(inventoryFeature->Items(), [this](const InventoryItem& item) { return CanLevelUp(item); }));
}

bool InventoryButtonMarker::CanLevelUp(const InventoryItem& item) const {
    // The price is asked for only once the item is known to exist and to be below its top level.
    if (!item.Exists() || item.IsMaxLevel() || !globalResourceStorage->CanWithdraw(item.LevelUpPrice())) return false;
    const InventoryCardStorage* cards = inventoryFeature->FindCard(item.Settings().itemType);
    // An item needs both the resources and the cards. At a card price of 10, ten cards are enough
    // and nine are not, and a type without a card storage never counts.
    return cards && cards->Amount() >= item.CardLevelUpPrice();
}

void UpgradesButtonMarker::Initialize() {
    UpdateMarker();
    globalResourceStorage->Money().AddedOrRemoved.Subscribe(this, &UpgradesButtonMarker::UpdateMarker);
    levelUpgradesService->OnBought.Subscribe(this, &UpgradesButtonMarker::UpdateMarker);
}

void UpgradesButtonMarker::Dispose() {
    globalResourceStorage->Money().AddedOrRemoved.Unsubscribe(this);
    levelUpgradesService->OnBought.Unsubscribe(this);
}

void UpgradesButtonMarker::UpdateMarker() {
    marker.SetActive(levelUpgradesService->CanAnyUpgradeBeBought());
}

void ShopButtonMarker::Start() {
    // With a check each second, the dot can trail a change in the chest by about that long.
    intervalTickService->SecondTicks().ForEach(*this, [this] { OnEverySecond(); });
}

void ShopButtonMarker::OnEverySecond() {
    markerObject.SetActive(shopChestController->ShopCommonChestController().IsFreeChestAvailable());
}

}  // namespace tanwick::game
