/*
 * Runs the panel that mines and factories share: heading, recipe, sale price and upgrade row. A
 * popup calls SetProduct and then Show, which binds the building, draws its level and subscribes
 * to the storages that pay for the next one, so the upgrade arrow follows the wallet. Paid and ad
 * upgrades both fire a signal and then draw the panel again through ShowAgain. `building`, `price`
 * and `priceStorages` are the shared state, and the upgrade and speed helpers expect Show to have
 * set the building.
 */
#include "game/hud/popups/production/production_building_popup.h"

#include <cmath>
#include <string>

#include "engine/core/number_text.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/boosts/booster_model.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/prices/calculate_resource_price.h"
#include "game/economy/prices/upgrade_price.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/hud/format/formatting.h"
#include "game/hud/hint/hint_popup.h"
#include "game/hud/hint/rewarded_ad.h"
#include "game/hud/popups/popup_heading.h"
#include "game/hud/popups/production/upgrade_button_controller.h"
#include "game/hud/popups/production/upgrade_popup_stars.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/inventory/upgrade_inventory_popup.h"

namespace tanwick::game {
namespace {

// Both intervals are rounded before they are subtracted, so the difference agrees with the figures
// on show. From 2.504 to 2.256 the panel works with 2.50 and 2.26 and gives -0.24, where the raw
// difference would round to -0.25.
double ToHundredths(double seconds) {
    return std::nearbyint(seconds * 100) / 100;
}

std::string SecondsText(double seconds) {
    return TrimmedText(seconds, 2) + "s.";
}

}  // namespace

ProductionBuildingPopup& ProductionBuildingPopup::AddTo(GameObject& parent, Sprite cycleIcon, float width) {
    const auto root = kit::Box(parent, "Production").Hidden();
    auto& popup = root->AddComponent<ProductionBuildingPopup>();
    const auto panel = kit::Bubble(root, width);

    const auto heading = PopupHeading::AddTo(panel);
    popup.titleText = heading.title;
    popup.levelText = heading.note;
    popup.levelUpArrow = kit::Icon(heading.noteRow, "icons/arrow_up", 42).Named("LevelUpArrow");
    popup.upgradePopupStars = UpgradePopupStars::AddTo(heading.row);

    popup.BuildRecipe(panel, cycleIcon);

    auto& row = ProductionBuildingUpgradeButtonController::AddTo(panel);
    popup.productionBuildingUpgradeButtonController = row;
    row.UpgradeButton().Clicked.Subscribe(&popup, &ProductionBuildingPopup::OnUpgradeClick);
    row.AdsUpgradeClicks().Subscribe(&popup, &ProductionBuildingPopup::OnAdsUpgradeClick);
    row.OnItemClick.Subscribe(&popup, &ProductionBuildingPopup::OnItemClick);
    popup.guideHandPosition = kit::Box(row.UpgradeButton().gameObject(), "HandPosition").Size(0).At(Anchor::Center);
    popup.noAdsAvailable = HintPopup::AddTo(root);
    return popup;
}

void ProductionBuildingPopup::BuildRecipe(GameObject& panel, Sprite cycleIcon) {
    // The row keeps the order in which parts are added: cycle, product, sale. The factory popup
    // later puts its inputs ahead of the cycle by a fixed sibling index, so what stands before the
    // cycle here matters to it.
    recipe = kit::Inset(panel).Named("Recipe").AsRow(12, {20, 10, 28, 10});
    LayoutElement::Of(*recipe).SetMin(kVertical, 168);

    const auto cycle = kit::Column(*recipe, 0).Named("Cycle").Width(124);
    kit::Icon(cycle, cycleIcon, 60);
    speedText = kit::Label(cycle, "", theme::kSmall).Named("Speed").Height(40);
    speedUpText = kit::Label(cycle, "", theme::kTiny.In(theme::kGreenInk)).Named("SpeedUp").Height(34);

    const auto product = kit::Icon(*recipe, {}, 120).Named("Product");
    productIcon = product;
    const auto count = kit::Badge(product, "");
    count.root.At(Anchor::BottomRight, {-16, 18});
    productCountText = count.text;

    const auto sale = kit::Column(*recipe, 0).Grow();
    kit::Label(sale, "Sells for", theme::kTiny.In(theme::kMutedInk)).Right();
    goldText = kit::Label(sale, "", theme::kHeading).Named("SalePrice").Right();
}

Button& ProductionBuildingPopup::UpgradeButton() const {
    return productionBuildingUpgradeButtonController->UpgradeButton();
}

void ProductionBuildingPopup::SetProduct(std::string_view resource, int amount) {
    productIcon->SetSprite(resourcesSettings->GetByGuid(resource).icon);
    productCountText->SetText(std::to_string(amount));
    // The price does not depend on `amount`: a mine that delivers 5 shows 5 on the badge and the
    // same price as one that delivers 1.
    SetResourcePrice(*goldText, resource);
}

void ProductionBuildingPopup::SetResourcePrice(Text& text, std::string_view resource) const {
    const PriceAward award = calculateResourcePrice->CalculateAward(resource, 1, boosterModel->GetExtraBonus());
    text.SetText(IntExtension::ToKFormat(award.amount) + " " + Constants::Icons::COIN);
}

void ProductionBuildingPopup::Show(IHexBuilding& producer) {
    // Has to come first, because ShowUpgrade replaces the list of watched storages. It also
    // matters at the highest level, where ShowUpgrade is skipped and a subscription left over
    // could switch the arrow back on.
    StopWatchingWallet();
    building = &producer;
    titleText->SetText(producer.BuildingData().title);
    productionBuildingUpgradeButtonController->gameObject().SetActive(!IsBuildingMaxLevel());
    if (IsBuildingMaxLevel()) {
        levelUpArrow->SetActive(false);
        levelText->SetText(kMaxLevelText);
    } else {
        ShowUpgrade();
        levelText->SetText(LevelText(producer.Level().Level()));
    }
    UpdateGeneratorSpeedInfo();
    gameObject().SetActive(true);
    upgradePopupStars->SetLevel(producer.Level().Level());
}

bool ProductionBuildingPopup::IsBuildingMaxLevel() const {
    return building->Level().IsMaxLevelReached();
}

void ProductionBuildingPopup::ShowUpgrade() {
    // The price is unwrapped with no fallback, so this may run only below the highest level, which
    // Show makes sure of.
    price = UpgradePrice(*building, *map).value();
    priceStorages = globalResourceStorage->GetResourceStorages(price.currency);
    for (const StoragePtr& storage : priceStorages) {
        storage->AddedOrRemoved.Subscribe(this, &ProductionBuildingPopup::UpdateUpgradeVisualCue);
    }

    InventoryItem* item = GatingItem();
    productionBuildingUpgradeButtonController->UpdateVisuals({
        .isUpgradeBlockedByItem = IsUpgradeBlockedByItem(),
        .item = item,
        .isItemMarkerActive = IsItemMarkerActive(item),
        .upgradePrice = price.amount,
        .nextLevelItemBlock = item ? item->Settings().GetNextBlockItemLevel(item->Level()) : 0,
        .hasEnoughResourceForUpgrade = HasEnoughResourcesForUpgrade(),
    });
    UpdateUpgradeVisualCue();
}

void ProductionBuildingPopup::StopWatchingWallet() {
    for (const StoragePtr& storage : priceStorages) storage->AddedOrRemoved.Unsubscribe(this);
}

void ProductionBuildingPopup::UpdateUpgradeVisualCue() {
    // Money alone is not enough: the arrow stays off while an inventory item holds the level back.
    levelUpArrow->SetActive(HasEnoughResourcesForUpgrade() && !IsUpgradeBlockedByItem());
}

void ProductionBuildingPopup::UpdateGeneratorSpeedInfo() {
    const IResourceGenerator& generator = *building->Generator();
    const double now = ToHundredths(generator.CalculateInterval());
    speedText->SetText(SecondsText(now));
    speedUpText->gameObject().SetActive(!IsBuildingMaxLevel());
    // The highest level has no next data to compare with.
    if (IsBuildingMaxLevel()) return;

    const auto& next = dynamic_cast<const IGeneratorInterval&>(building->Level().GetNextData());
    // A bonus of 25 becomes 0.25 and joins the generator's multiplier. In this forecast the next
    // level supplies only the base interval.
    const float backpack = static_cast<float>(inventory->GetItem(InventoryItemType::Backpack)->CurrentBonus()) * 0.01f;
    const float after = ResourceGenerator::CalculateInterval(next.GeneratorInterval(),
                                                             static_cast<float>(generator.IntervalSpeedBonus()),
                                                             generator.SpeedMultiplier() + backpack);
    speedUpText->SetText(SecondsText(ToHundredths(after) - now));
}

InventoryItem* ProductionBuildingPopup::GatingItem() const {
    const auto* settings = building->BuildingData().GetCustomData<IProductionBuildingSettings>();
    return inventory->FindItemByResource(settings->ProducedResourceId());
}

bool ProductionBuildingPopup::IsUpgradeBlockedByItem() const {
    const InventoryItem* item = GatingItem();
    // The limit itself is already blocked: with a block level of 10, a building at 9 may still go
    // up to 10 and then has to wait for the item. A resource without an item sets no limit.
    return item && building->Level().Level() >= item->Settings().GetBlockHouseLevel(item->Level());
}

bool ProductionBuildingPopup::HasEnoughResourcesForUpgrade() const {
    return globalResourceStorage->CanWithdraw(price);
}

bool ProductionBuildingPopup::IsItemMarkerActive(const InventoryItem* item) const {
    // The order matters: a null item ends the test at once, and prices are asked only of an item
    // that exists and is below its highest level.
    return item && item->Exists() && !item->IsMaxLevel() && globalResourceStorage->CanWithdraw(item->LevelUpPrice()) &&
           inventory->FindCard(item->Settings().itemType)->Amount() >= item->CardLevelUpPrice();
}

void ProductionBuildingPopup::OnUpgradeClick() {
    // A click during an ad is dropped, as the ad may end in an upgrade of its own.
    if (adUpgrade.IsRunning()) return;
    // The coins may have gone into a sector since the button was drawn.
    if (HasEnoughResourcesForUpgrade()) signalBus->Fire(UpgradeBuildingSignal{*building});
    // Drawn again even when nothing was bought, so that the panel catches up with the wallet.
    ShowAgain();
}

void ProductionBuildingPopup::OnAdsUpgradeClick() {
    if (!adUpgrade.IsRunning()) adUpgrade = UpgradeForAd(*building);
}

void ProductionBuildingPopup::OnItemClick(InventoryItem& item) {
    if (!guideManager->IsGuideComplete(GuidesType::InventoryGuide)) return;
    uiHierarchyProvider->windowsProvider->upgradeInventoryPopup->Show(item);
    gameObject().SetActive(false);
}

// The producer is passed in because `building` may name another one by the time the ad ends, and
// the upgrade must go to the one the ad was started for.
Task<> ProductionBuildingPopup::UpgradeForAd(IHexBuilding& producer) {
    if (!co_await WatchRewardedAd(*noAdsAvailable, Constants::AdsPlacement::BUILDING_UPGRADE_REWARDED)) co_return;
    // The ad lets a short wallet upgrade for what it holds.
    signalBus->Fire(UpgradeBuildingSignal{producer});
    // ShowAgain would reopen a panel that was closed during the ad.
    if (IsActiveAndEnabled()) ShowAgain();
}

void ProductionBuildingPopup::ShowAgain() {
    gameObject().SetActive(false);
    Show(*building);
}

}  // namespace tanwick::game
