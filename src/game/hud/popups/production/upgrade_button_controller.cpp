/*
 * Builds a row with an item button, an upgrade button and an ad button, and redraws it from a Data
 * snapshot. AddTo creates the widgets and fills the references that the other methods use.
 * UpdateVisuals then sets visibility, label and interactability in one pass, and clicks leave
 * through events, so the row makes no game decision itself.
 */
#include "game/hud/popups/production/upgrade_button_controller.h"

#include <climits>
#include <string>

#include <fmt/format.h>

#include "game/foundation/identity/constants.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_item.h"

namespace tanwick::game {
namespace {

// The price shows only when no item blocks the upgrade. A blocked upgrade needs a non-null item,
// because it is read here without a check. A missing item asks the player to find it; an owned one
// names the level to reach, so 5 puts 5 in the text and INT_MAX gives "MAX".
std::string UpgradeLabel(const ProductionBuildingUpgradeButtonController::Data& data) {
    using namespace Constants::Localisation;
    if (!data.isUpgradeBlockedByItem) return fmt::format(UPGRADE_COST_TEXT, IntExtension::ToKFormat(data.upgradePrice));
    if (!data.item->Exists()) return LOCK_FIND_THE_ITEM_TEXT;
    return data.nextLevelItemBlock == INT_MAX ? "MAX" : fmt::format(LOCK_ITEM_LEVEL_TEXT, data.nextLevelItemBlock);
}

}  // namespace

ProductionBuildingUpgradeButtonController& ProductionBuildingUpgradeButtonController::AddTo(GameObject& panel) {
    const auto row = kit::Row(panel, 16).Named("UpgradeRow");
    auto& controller = row->AddComponent<ProductionBuildingUpgradeButtonController>();

    const auto item = kit::BlankButton(row, theme::kPurple).Named("Item").Size(theme::kButtonHeight);
    controller.itemButton = item;
    controller.inventoryImage = kit::Icon(item->Content(), {}, 88).At(Anchor::Center, {0, 10});
    controller.itemText = kit::Label(item->Content(), "", theme::kTiny.Outlined()).DockBottom(36);
    controller.marker = kit::Marker(item->Content());

    const auto upgrade = kit::TextButton(row, "").Named("Upgrade").Grow();
    controller.upgradeButton = upgrade;
    controller.upgradeButtonLabel = upgrade->Caption();
    controller.adsButton = kit::IconButton(row, "ads", theme::kBlue, theme::kButtonHeight).Named("Ad").Width(168);
    return controller;
}

Event<>& ProductionBuildingUpgradeButtonController::AdsUpgradeClicks() const {
    return adsButton->Clicked;
}

void ProductionBuildingUpgradeButtonController::UpdateVisuals(const Data& data) {
    // An owned item stays visible, while a missing one appears only when it blocks the upgrade.
    itemButton->gameObject().SetActive(data.item && (data.item->Exists() || data.isUpgradeBlockedByItem));
    if (data.item) ShowItem(*data.item);
    SetMarkerActive(data.isItemMarkerActive);

    adsButton->gameObject().SetActive(!data.isUpgradeBlockedByItem);
    upgradeButton->SetInteractable(data.IsUpgradeButtonInteractable());
    upgradeButtonLabel->SetText(UpgradeLabel(data));
}

void ProductionBuildingUpgradeButtonController::SetMarkerActive(bool isActive) {
    marker->SetActive(isActive);
}

void ProductionBuildingUpgradeButtonController::SetItemImage(Sprite sprite) {
    inventoryImage->SetSprite(sprite);
}

void ProductionBuildingUpgradeButtonController::ShowItem(InventoryItem& item) {
    // The row is refreshed repeatedly, so old handlers go first; otherwise one tap would also
    // raise the items of earlier refreshes. The handler keeps a reference, so the item must
    // outlive it.
    itemButton->Clicked.Clear();
    itemButton->Clicked.Subscribe(this, [this, &item] { ClickItem(item); });
    SetItemImage(item.Settings().icon);
    itemText->SetText(item.Exists() ? fmt::format("Lvl {}", item.Level()) : "GET");
}

}  // namespace tanwick::game
