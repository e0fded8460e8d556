/*
 * Shows one item with its bonuses and price, and levels it up for stars and cards. Show is the
 * single entry point: it binds the window to an item, refills every part and activates the window,
 * and UpdateUI simply runs it again for the same item. The item's change event leads back to
 * UpdateUI, so the window follows changes made elsewhere. A press on the button upgrades, offers
 * the missing resources or leads to the shop. Closing fires a signal on which the inventory list
 * rebuilds itself.
 */
#include "game/screens/inventory/upgrade_inventory_popup.h"

#include <fmt/format.h>

#include "engine/inject/signal_bus.h"
#include "engine/tween/tween.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/settings/look_settings.h"
#include "game/foundation/signals.h"
#include "game/hud/format/formatting.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/inventory/buy_resources_popup.h"
#include "game/screens/inventory/held_amount.h"
#include "game/screens/inventory/inventory_popup.h"
#include "game/screens/inventory/item_panels.h"
#include "game/screens/shop/shop_popup.h"

namespace tanwick::game {

UpgradeInventoryPopup& UpgradeInventoryPopup::Build(GameObject& object) {
    object.SetName("UpgradeInventoryPopup");
    auto& popup = object.AddComponent<UpgradeInventoryPopup>();
    // The title stays empty here, since SetPortrait writes it for each item.
    const auto window = kit::Window(object, "");
    window.CloseOnTap();
    popup.header = window.ribbon;

    const auto panel = kit::Column(window.body, theme::kPadding).Named("Middle");
    popup.middlePanel = panel;
    popup.BuildPortrait(panel);
    popup.panelWithHouse = ItemBuildingsPanel::AddTo(panel);
    popup.bonusPanel = ItemBonusPanel::AddTo(panel);
    popup.BuildPrice(panel);

    const auto upgrade = kit::TextButton(panel, "").Named("Upgrade").Size(520, 136);
    upgrade->Clicked.Subscribe(&popup, &UpgradeInventoryPopup::UpgradeItem);
    popup.upgradeButton = upgrade;
    popup.lockedImageButtonObj =
        kit::Icon(upgrade->Content(), "icons/lock", 76).Named("Lock").Pin(Anchor::Left, {32, 0});

    // Created inactive along with this window, and used by StartBuyResourceTask when an upgrade
    // can't be paid for.
    popup.buyResourcesPopup = InstantiateInactive(BuyResourcesPopup::Build, object);
    return popup;
}

void UpgradeInventoryPopup::BuildPortrait(GameObject& body) {
    const auto row = kit::Row(body, 28).Named("Portrait");
    const auto picture = kit::Box(row, "Picture").Size(340, 320);
    itemShine = kit::Shine(picture, 400);
    itemImage = kit::Icon(picture, {}, 250).At(Anchor::Center);

    const auto text = kit::Column(row, 6).Grow();
    itemRarityText = kit::Label(text, "", theme::kLarge).Named("Rarity").Left();
    levelInventoryText = kit::Label(text, "", theme::kTitle).Named("Level").Left();
    itemDescription = kit::Label(text, "", theme::kBody.In(theme::kMutedInk)).Named("Description").Left().Wrap();
}

void UpgradeInventoryPopup::BuildPrice(GameObject& panel) {
    const auto row = kit::Row(panel).Named("Price");
    progressGroup = row;
    const auto cards = kit::Inset(row).Named("Cards").Size(444, 148).AsRow(12, 12);
    card = ItemCardView::AddTo(cards, 120);
    cardAmount = HeldAmount::AddTo(cards, "/");

    const auto stars = kit::Inset(row).Named("Stars").Size(444, 148).AsRow(12, 12);
    kit::Icon(stars, "star", 96);
    starAmount = HeldAmount::AddTo(stars, "/");
}

void UpgradeInventoryPopup::Show(InventoryItem& shown) {
    // UpdateUI passes the current item in again, so without this step every refresh would add
    // another subscription. The pointer also survives closing, which is why it may still name an
    // earlier item here.
    if (item) item->OnUpgradeOrExistsChanged.Unsubscribe(this);
    item = &shown;
    item->OnUpgradeOrExistsChanged.Subscribe(this, &UpgradeInventoryPopup::UpdateUI);

    SetPortrait();
    SetInfoPanel();
    SetBarPanel();
    SetUpgradeButton();
    gameObject().SetActive(true);
    // Raised last, when the window is already filled and active. The maximum is tested first
    // because an item at its top level has no next price to compare with.
    if (!IsMaxItemLevel() && !HasEnoughCards()) OnLowCardTrigger.Raise(shown);
}

// The purchase popup is closed along with this window. The item pointer is kept and only the
// subscription ends, so a hidden window no longer reacts to the item; Show subscribes again.
void UpgradeInventoryPopup::OnDisable() {
    buyResourcesPopup->OnClosePopup();
    signalBus->Fire(CloseUpgradeInventoryPopupSignal{});
    if (item) item->OnUpgradeOrExistsChanged.Unsubscribe(this);
}

bool UpgradeInventoryPopup::IsMaxItemLevel() const {
    return item->IsMaxLevel();
}

void UpgradeInventoryPopup::SetPortrait() {
    const InventoryItemSettings& settings = item->Settings();
    const Color color = ColorSettings::GetHeaderColorByRarity(settings.itemRarity);
    header->SetColor(color);
    header->Title().SetText(settings.title);
    itemShine->SetColor(color);
    itemImage->SetSprite(settings.icon);
    itemRarityText->SetColor(ColorSettings::GetRarityTextColorByRarity(settings.itemRarity));
    itemRarityText->SetText(EnumExtension::ToStringFormat(settings.itemRarity));
    levelInventoryText->SetText(fmt::format("lvl {}/{}", item->Level(), item->MaxLevel()));
    // The placeholder {0} in the description is replaced by the item's current bonus.
    itemDescription->SetText(ReplaceAll(settings.description, "{0}", item->GetBonusText(item->CurrentBonus())));
}

// Only items tied to a production type affect buildings, so the buildings panel is hidden for the
// others and is not filled.
void UpgradeInventoryPopup::SetInfoPanel() {
    const bool isProductionItem = item->Settings().resourceProductionTypeBlock != ResourceProductionType::None;
    panelWithHouse->gameObject().SetActive(isProductionItem);
    if (isProductionItem) panelWithHouse->Show(*item);
    bonusPanel->Show(*item);
}

void UpgradeInventoryPopup::SetBarPanel() {
    // An item that isn't owned yet, or is at its top level, has nothing to pay for. The whole
    // price row is then hidden and the price is never read.
    const bool hasPrice = item->Exists() && !IsMaxItemLevel();
    progressGroup->SetActive(hasPrice);
    if (!hasPrice) return;

    const PriceAward& price = item->LevelUpPrice();
    cardAmount->Show(Cards().Amount(), item->CardLevelUpPrice());
    starAmount->Show(globalResourceStorage->GetAmount(price.currency), price.amount);
    card->Show(item->Settings(), inventoryFeature->CardSettings());
}

void UpgradeInventoryPopup::SetUpgradeButton() {
    lockedImageButtonObj->SetActive(!item->Exists());
    upgradeButton->SetColor(item->Exists() ? theme::kBlue : theme::kDisabled);
    // An item that isn't owned looks disabled but can still be pressed, because UpgradeItem then
    // leads to the shop. Only the top level blocks the press.
    upgradeButton->SetInteractable(!IsMaxItemLevel());
    if (item->Exists()) {
        upgradeButton->Caption().SetText(IsMaxItemLevel() ? "MAX" : "UPGRADE");
    } else {
        upgradeButton->Caption().SetText("LOCKED");
    }
}

// There are three outcomes. An owned item with enough cards and currency is upgraded. An owned
// item that falls short opens the purchase popup, unless it is legendary. A legendary item that
// falls short, or an item that isn't owned, leads to the shop.
void UpgradeInventoryPopup::UpgradeItem() {
    if (item->Exists() && HasEnoughCards() && globalResourceStorage->CanWithdraw(item->LevelUpPrice())) {
        // Both prices are taken before LevelUp, since they belong to the level that the item is
        // about to leave.
        globalResourceStorage->Withdraw(item->LevelUpPrice(), Constants::AnalyticConstant::Withdraw::UPGRADE_ITEM);
        Cards().Withdraw(item->CardLevelUpPrice());
        item->LevelUp();
        UpdateUI();
        // The picture jumps to 1.3 times its size and shrinks back to normal within 0.3 seconds.
        itemImage->transform().SetLocalScale(1.3f);
        ScaleTo(itemImage->transform(), 1.f, 0.3s);
    } else if (item->Exists() && item->Settings().itemRarity != Rarity::Legendary) {
        StartBuyResourceTask();
    } else {
        OpenShop();
    }
}

// Waits for the purchase popup and does nothing further if the purchase didn't succeed. The bought
// stars and cards go into the storages first, so the repeated UpgradeItem finds them there and
// withdraws the price in the usual way.
Task<> UpgradeInventoryPopup::StartBuyResourceTask() {
    const BuyResourcesPopup::BuyResult result = co_await buyResourcesPopup->BuyResourcesForItem(*item);
    if (!result.isSuccess) co_return;
    globalResourceStorage->Star().Add(result.boughtStars);
    Cards().Accrue(result.boughtCards);
    UpgradeItem();
}

// Closes the inventory list as well as this window, so neither stays open with the shop.
void UpgradeInventoryPopup::OpenShop() {
    const WindowsProvider& windows = *uiHierarchyProvider->windowsProvider;
    windows.shopPopup->OpenShop(ShopPosition::Chest);
    ClosePopup();
    windows.inventoryPopup->BackClick();
}

InventoryCardStorage& UpgradeInventoryPopup::Cards() const {
    // The result is dereferenced at once, so every item shown here needs a card storage under its
    // guid.
    return *inventoryFeature->GetCardByGuid(item->Settings().guid);
}

bool UpgradeInventoryPopup::HasEnoughCards() const {
    // Holding exactly the price is enough: 10 cards pay for a price of 10.
    return Cards().Amount() >= item->CardLevelUpPrice();
}

}  // namespace tanwick::game
