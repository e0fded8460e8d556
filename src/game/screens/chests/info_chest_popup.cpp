/*
 * Shows the contents of a shop chest and passes the player's choice to the shop's chest
 * controllers. Build lays out everything once, including all three buttons, and Show then adapts
 * the same window to one chest type. The stored type decides the texts, the colours, the visible
 * button and the controller that is asked. Whether the offer can be taken is worked out in Show
 * and read again when a button is tapped. A chest that is taken hides the window, while a refused
 * tap leaves it open under a hint.
 */
#include "game/screens/chests/info_chest_popup.h"

#include <string>
#include <utility>

#include "game/foundation/identity/constants.h"
#include "game/foundation/settings/card_settings.h"
#include "game/hud/hint/hint_popup.h"
#include "game/kit/kit.h"
#include "game/screens/chests/chest_views.h"

namespace tanwick::game {
namespace {

constexpr char TEXT_EPIC_CHEST[] = "EPIC CHEST";
constexpr char TEXT_COMMON_CHEST[] = "COMMON CHEST";
constexpr float kButtonWidth = 460;
constexpr std::size_t kLegendaryRow = 3;

// The order is shared with the counts in SetDescription and with `ranges`, which are matched by
// index, and kLegendaryRow points into it. A row that moves here has to move in all of them.
constexpr std::array<std::pair<const char*, const char*>, 5> kRows{{{"cards/double_common", "Common cards"},
                                                                    {"cards/double_rare", "Rare cards"},
                                                                    {"cards/double_epic", "Epic cards"},
                                                                    {"cards/double_legendary", "Legendary cards"},
                                                                    {"star", "Stars"}}};

}  // namespace

InfoChestPopup& InfoChestPopup::Build(GameObject& object) {
    object.SetName("ChestInfo");
    auto& popup = object.AddComponent<InfoChestPopup>();
    // The title stays empty here because UpdateView writes it for each chest.
    const auto window = kit::Window(object, {}, {.width = 860});
    window.CloseOnTap();
    popup.title = window.ribbon;

    const auto stage = kit::Box(window.body, "Chest").Height(330);
    kit::Shine(stage, 520);
    popup.chestSprites =
        Instantiate(ChestSprites::Build, kit::Box(stage).Size(360).At(Anchor::Center, {0, 40}).Object());

    const auto rows = kit::Column(window.body, 12);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const auto row = kit::Card(rows).AsRow(theme::kGap, {24, 12});
        kit::Icon(row, kRows[i].first, 84);
        kit::Label(row, kRows[i].second).Grow().Left();
        popup.ranges[i] = kit::Label(row, {}, theme::kLarge);
        // This row is kept because UpdateView hides it for the common chest.
        if (i == kLegendaryRow) popup.descriptionLegendaryCard = row;
    }

    // The caption is the price, which UpdateView fills in. The other two buttons have fixed
    // captions.
    popup.buyChest = kit::IconTextButton(window.body, "crystal", {}).Named("Buy").Width(kButtonWidth);
    popup.buyChest->Clicked.Subscribe(&popup, &InfoChestPopup::OnOpenChestForPrice);
    popup.buyFreeCommon = kit::TextButton(window.body, "FREE").Named("Free").Width(kButtonWidth);
    popup.buyFreeCommon->Clicked.Subscribe(&popup, &InfoChestPopup::OnOpenCommonChestFree);
    popup.buyRewardCommon = kit::IconTextButton(window.body, "ads", "OPEN").Named("ForAd").Width(kButtonWidth);
    popup.buyRewardCommon->Clicked.Subscribe(&popup, &InfoChestPopup::OnOpenCommonChestForReward);
    popup.hintPopup = HintPopup::AddTo(object);
    return popup;
}

// The type is stored first because both calls after it read it through IsEpic and Chest. The
// window is activated last, so it appears already filled.
void InfoChestPopup::Show(ChestType type) {
    chestType = type;
    SetDescription();
    UpdateView();
    gameObject().SetActive(true);
}

void InfoChestPopup::SetDescription() {
    const FillingChest& chest = IsEpic() ? cardSettings->epicChest : cardSettings->commonChest;
    const std::array counts{chest.countCommonCard, chest.countRareCard, chest.countEpicCard, chest.countLegendaryCard,
                            chest.countStars};
    // Each row reads as minimum and maximum, so 2 and 5 give "2-5", and equal bounds give "3-3".
    // The legendary row gets its text for a common chest too, although it is then hidden.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        ranges[i]->SetText(fmt::format("{}-{}", counts[i].minimumElements, counts[i].maximumElements));
    }
}

void InfoChestPopup::UpdateView() {
    descriptionLegendaryCard->SetActive(IsEpic());
    chestSprites->SetSprites(IsEpic());
    title->SetColor(IsEpic() ? theme::kPurple : theme::kBlue);
    title->Title().SetText(IsEpic() ? TEXT_EPIC_CHEST : TEXT_COMMON_CHEST);

    const bool forAd = chestType == ChestType::CommonReward;
    const bool free = chestType == ChestType::CommonFree;
    // For the ad offer this means that an ad is available, otherwise that the chest can be bought.
    // The free offer gets a value as well, but its handler does not read it.
    isEnoughResourcesForPurchase =
        forAd ? shopChestController->ShopCommonChestController().IsFreeChestAdAvailable() : Chest().CanBeBought();
    // The three conditions exclude one another, so exactly one button shows. Common and epic
    // chests with a price share buyChest.
    buyChest->gameObject().SetActive(!forAd && !free);
    buyFreeCommon->gameObject().SetActive(free);
    buyRewardCommon->gameObject().SetActive(forAd);
    // A grey button is still active and can be tapped, which is how the player gets to the hint
    // that explains the refusal.
    buyChest->SetColor(isEnoughResourcesForPurchase ? theme::kGreen : theme::kDisabled);
    buyRewardCommon->SetColor(isEnoughResourcesForPurchase ? theme::kBlue : theme::kDisabled);
    buyChest->Caption().SetText(std::to_string(Chest().Price()));
}

void InfoChestPopup::OnOpenChestForPrice() {
    if (!isEnoughResourcesForPurchase) return hintPopup->Show(Constants::HintConstant::Hint::NOT_ENOUGH_CURRENCY);
    Chest().Buy();
    gameObject().SetActive(false);
}

// Needs no check of the flag, since nothing is paid. It goes straight to the common controller
// because the free offer exists for that kind alone.
void InfoChestPopup::OnOpenCommonChestFree() {
    shopChestController->ShopCommonChestController().OpenFreeCommonChest();
    gameObject().SetActive(false);
}

Task<> InfoChestPopup::OnOpenCommonChestForReward() {
    if (!isEnoughResourcesForPurchase) co_return hintPopup->Show(Constants::HintConstant::Hint::ADS_NOT_AVAILABLE);
    // The window stays open while the ad's task runs and is hidden once that has completed.
    co_await shopChestController->ShopCommonChestController().OpenCommonChestForAds();
    gameObject().SetActive(false);
}

// Just EpicPrice leads to the epic controller; the three common types share the other one.
IShopChestController& InfoChestPopup::Chest() const {
    if (IsEpic()) return shopChestController->ShopEpicChestController();
    return shopChestController->ShopCommonChestController();
}

}  // namespace tanwick::game
