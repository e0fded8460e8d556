/*
 * Builds two chest cards side by side and keeps their buttons in line with the chest controllers.
 * SetData must run before any tap or refresh, because it supplies the controller and the hint
 * popup that the handlers use. UpdateVisuals then picks how the common chest is offered, and it
 * runs again whenever a chest is opened.
 */
#include "game/screens/shop/shop_cell_chest.h"

#include "game/foundation/identity/constants.h"
#include "game/hud/hint/hint_popup.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

// Returns the card as a button, so a tap on it can show the description while the caller adds
// further buttons on top.
kit::Widget<Button> AddChestCard(GameObject& row, const char* title, Sprite chest, Color color) {
    const auto card = kit::Box(row, title).Size(441, 530).Skin(theme::kCard.In(color));
    kit::Shine(card, 430, theme::kWhite.WithAlpha(0.5f)).At(Anchor::Center, {0, 20});
    kit::Label(card, title, theme::kLarge.Outlined()).DockTop(70, {20, 20});
    kit::Icon(card, chest, 290).At(Anchor::Center, {0, 30});
    kit::Icon(card, "icons/info", 56).Pin(Anchor::TopRight, {-20, -100});
    return kit::Tappable(card);
}

// The three buttons of the common chest share this place at the foot of the card; UpdateVisuals
// leaves one of them active.
kit::ThemedButton& AtFoot(kit::Widget<kit::ThemedButton> button, const char* name) {
    return button.Named(name).DockBottom(theme::kButtonHeight, {40, 30});
}

// Unaffordable chests only change the button's colour. It still takes taps, and Buy answers them
// with a hint.
void ShowPrice(kit::ThemedButton& button, const IShopChestController& chest) {
    button.Caption().SetText(std::to_string(chest.Price()));
    button.SetColor(chest.CanBeBought() ? theme::kGreen : theme::kDisabled);
}

}  // namespace

ShopCellChest& ShopCellChest::Build(GameObject& object) {
    object.SetName("Chests");
    auto& cell = object.AddComponent<ShopCellChest>();
    const auto row = kit::Row(object, 18).Fill();

    const auto common = AddChestCard(row, "COMMON CHEST", "chests/common", theme::kSkyHigh);
    // The type is read at the time of the tap, so the description matches the offer shown at that
    // moment.
    common->Clicked.Subscribe(&cell, [&cell] { cell.shopChestController->ShowChestDescription(cell.chestType); });
    cell.commonChestFreeButton = AtFoot(kit::TextButton(common, "FREE"), "Free");
    cell.commonChestFreeButton->Clicked.Subscribe(&cell, [&cell] { cell.Common().OpenFreeCommonChest(); });
    cell.commonChestRewardButton = AtFoot(kit::IconTextButton(common, "ads", "OPEN"), "ForAd");
    cell.commonChestRewardButton->Clicked.Subscribe(&cell, &ShopCellChest::OpenForAd);
    cell.commonChestPriceButton = AtFoot(kit::IconTextButton(common, "crystal", {}), "Buy");
    cell.commonChestPriceButton->Clicked.Subscribe(&cell, [&cell] { cell.Buy(cell.Common()); });

    const auto epic = AddChestCard(row, "EPIC CHEST", "chests/epic", theme::kPurple);
    epic->Clicked.Subscribe(&cell, [&cell] { cell.shopChestController->ShowChestDescription(ChestType::EpicPrice); });
    cell.epicChestButton = AtFoot(kit::IconTextButton(epic, "crystal", {}), "Buy");
    cell.epicChestButton->Clicked.Subscribe(&cell, [&cell] { cell.Buy(cell.Epic()); });
    return cell;
}

void ShopCellChest::SetData(const ShopScrollData& data, const Callbacks& callbacks) {
    hintPopup = callbacks.hintPopup;
    shopChestController = std::get<ChestCellData>(data).shopChestController;
    // A recycled row can be given data repeatedly. Dropping the old subscription first keeps
    // UpdateVisuals from running several times for one opened chest.
    shopChestController->AnyChestOpened.Unsubscribe(this);
    shopChestController->AnyChestOpened.Subscribe(this, &ShopCellChest::UpdateVisuals);
    UpdateVisuals();
}

void ShopCellChest::UpdateVisuals() {
    // The order sets the priority: a free chest wins over one for an ad, and the price is the
    // fallback. If both free ways are available, the type is CommonFree and the ad button stays
    // hidden.
    chestType = Common().IsFreeChestAvailable()         ? ChestType::CommonFree
                : Common().IsFreeChestForAdsAvailable() ? ChestType::CommonReward
                                                        : ChestType::CommonPrice;
    commonChestFreeButton->gameObject().SetActive(chestType == ChestType::CommonFree);
    commonChestRewardButton->gameObject().SetActive(chestType == ChestType::CommonReward);
    commonChestPriceButton->gameObject().SetActive(chestType == ChestType::CommonPrice);

    // Being offered for an ad and having an ad ready are separate checks, so the ad button can be
    // visible in the disabled colour. OpenForAd makes the same second check.
    commonChestRewardButton->SetColor(Common().IsFreeChestAdAvailable() ? theme::kOrange : theme::kDisabled);
    ShowPrice(*commonChestPriceButton, Common());
    ShowPrice(*epicChestButton, Epic());
}

void ShopCellChest::Buy(IShopChestController& chest) {
    // Checked at the tap as well, since the colour dates from the last refresh and the balance may
    // have changed since.
    if (!chest.CanBeBought()) return hintPopup->Show(Constants::HintConstant::Hint::NOT_ENOUGH_CURRENCY);
    chest.Buy();
}

Task<> ShopCellChest::OpenForAd() {
    if (!Common().IsFreeChestAdAvailable()) co_return hintPopup->Show(Constants::HintConstant::Hint::ADS_NOT_AVAILABLE);
    co_await Common().OpenCommonChestForAds();
    // Refreshes after the wait whatever came of the ad, since availability may have changed in the
    // meantime.
    UpdateVisuals();
}

}  // namespace tanwick::game
