/*
 * Sells the cards and stars missing for an item's level, and answers the caller through a task.
 * BuyResourcesForItem opens the popup and hands out the task, OnClickUpgrade takes the crystals
 * and completes it, and OnClosePopup drops whatever is pending. The item and the amounts worked
 * out on opening are kept between these calls.
 */
#include "game/screens/inventory/buy_resources_popup.h"

#include <algorithm>
#include <string>

#include "game/economy/prices/resource_exchange.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/hud/windows/windows_controller.h"
#include "game/kit/kit.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/inventory/held_amount.h"
#include "game/screens/inventory/item_panels.h"
#include "game/screens/shop/shop_controller.h"

namespace tanwick::game {

BuyResourcesPopup& BuyResourcesPopup::Build(GameObject& object) {
    object.SetName("BuyResourcesPopup");
    auto& popup = object.AddComponent<BuyResourcesPopup>();
    const auto window = kit::Window(object, "NOT ENOUGH", {.color = theme::kPurple, .width = 860});
    // The close button and the backdrop both go through OnClosePopup, so that dismissing the popup
    // also ends the caller's wait.
    window.close->Clicked.Subscribe(&popup, &BuyResourcesPopup::OnClosePopup);
    window.backdrop->Clicked.Subscribe(&popup, &BuyResourcesPopup::OnClosePopup);
    kit::Label(window.body, "Buy what is missing for crystals?", theme::kLarge);

    const auto goods = kit::Row(window.body).Named("Missing");
    const auto cards = kit::Card(goods).Size(320, 330).AsColumn(0);
    popup.card = ItemCardView::AddTo(cards, 190);
    popup.countCards = kit::Label(cards, "", theme::kTitle).Named("Cards");
    const auto stars = kit::Card(goods).Size(320, 330).AsColumn(0);
    kit::Icon(stars, "star", 160).Height(190);
    popup.countStars = kit::Label(stars, "", theme::kTitle).Named("Stars");

    const auto price = kit::Inset(window.body).Named("Crystals").Size(660, 128).AsRow(16, 12);
    kit::Icon(price, "crystal", 88);
    popup.crystalAmount = HeldAmount::AddTo(price, "/ ");

    const auto buy = kit::TextButton(window.body, "BUY").Named("Buy").Size(460, 136);
    buy->Clicked.Subscribe(&popup, &BuyResourcesPopup::OnClickUpgrade);
    return popup;
}

// Replacing the source abandons an earlier request. The item is kept by pointer, so it must live
// as long as the popup may use it, and it is set before UpdateUI, which reads it.
Task<BuyResourcesPopup::BuyResult> BuyResourcesPopup::BuyResourcesForItem(const InventoryItem& item) {
    showTask.emplace();
    inventoryItem = &item;
    UpdateUI();
    gameObject().SetActive(true);
    return showTask->Wait();
}

// Needs an item, so it may be called only after BuyResourcesForItem. With a price of 10, holding 4
// gives 6 and holding 12 gives 0.
int BuyResourcesPopup::GetNeededCards() const {
    const int held = inventoryFeature->GetCardByGuid(inventoryItem->Settings().guid)->Amount();
    return std::max(0, inventoryItem->CardLevelUpPrice() - held);
}

int BuyResourcesPopup::GetNeededStars() const {
    return std::max(0, inventoryItem->LevelUpPrice().amount - globalResourceStorage->Star().Count());
}

void BuyResourcesPopup::UpdateUI() {
    const int cards = GetNeededCards();
    const int stars = GetNeededStars();
    countCards->SetText(std::to_string(cards));
    countStars->SetText(std::to_string(stars));
    card->Show(inventoryItem->Settings(), inventoryFeature->CardSettings());

    // The crystal balance is the storage's Keys(). Both numbers are kept, so a purchase is judged
    // by and charged at what is on display.
    countCrystals = globalResourceStorage->Keys().Count();
    countNeedCrystals = resourceExchange->ConvertCardToCrystal(cards, inventoryItem->Settings().itemRarity) +
                        resourceExchange->ConvertStarToCrystal(stars);
    crystalAmount->Show(countCrystals, countNeedCrystals);
}

void BuyResourcesPopup::OnClickUpgrade() {
    // Too few crystals set no result, so the close below cancels the caller's wait as the shop
    // opens.
    if (countCrystals < countNeedCrystals) {
        windowsController->HideAllWindows();
        shopController->Show(ShopPosition::Crystal);
    } else {
        // The crystals go before the answer is given, so the caller resumes with them already
        // paid. The shortfalls are computed before SetResult runs, hence before the caller can
        // credit anything.
        globalResourceStorage->Keys().Remove(countNeedCrystals);
        showTask->SetResult(
            BuyResult{.isSuccess = true, .boughtStars = GetNeededStars(), .boughtCards = GetNeededCards()});
    }
    OnClosePopup();
}

void BuyResourcesPopup::OnClosePopup() {
    // After a purchase this discards a source that has already answered. With none pending it does
    // nothing.
    showTask.reset();
    gameObject().SetActive(false);
}

}  // namespace tanwick::game
