/*
 * Shows one inventory item at its present level beside the next one, with the offer that supplies
 * cards and stars for it. Show fills the item's half, then SetOfferInfo looks up the offer by the
 * item's guid and keeps it in `offer`, which ClickBuy later reads. Buying is only requested here;
 * the window closes when OfferPurchaseSuccessSignal arrives, and it listens for that signal only
 * while enabled.
 */
#include "game/screens/offers/offer_offline_popup.h"

#include <algorithm>
#include <optional>

#include "engine/inject/signal_bus.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/settings/look_settings.h"
#include "game/hud/format/formatting.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/monetisation/offers/offer_helper.h"
#include "game/monetisation/signals.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/inventory/item_panels.h"
#include "game/screens/offers/offer_views.h"

namespace tanwick::game {
namespace {

/// What the item's bonus is a bonus of, when it is one of these.
std::optional<Sprite> ResourceOf(InventoryItemType type) {
    switch (type) {
        case InventoryItemType::InvestorCrystalsChance: return "crystal";
        case InventoryItemType::InvestorMoneyBonus:
        case InventoryItemType::CoinWatch: return "coin";
        case InventoryItemType::StarWatch: return "star";
        default: return std::nullopt;
    }
}

}  // namespace

OfferOfflinePopup::LevelView OfferOfflinePopup::LevelView::AddTo(GameObject& row, Color color) {
    const auto card = kit::Card(row).Width(340).AsColumn(4);
    LevelView view;
    view.level = kit::Label(card, {}, theme::kNote);
    const auto figure = kit::Row(card, 10);
    view.resource = kit::Icon(figure, {}, 64);
    view.bonus = kit::Label(figure, {}, theme::kHeading.In(color));
    return view;
}

// Level and bonus are passed apart from the item because the right-hand column describes a level
// that the item has not reached yet, so they can't be read from its current state.
void OfferOfflinePopup::LevelView::Show(const InventoryItem& item, int itemLevel, int itemBonus) const {
    level->SetText(fmt::format("Level {}", itemLevel));
    if (const auto sprite = ResourceOf(item.Settings().itemType)) resource->SetSprite(*sprite);
    bonus->SetText(item.GetBonusText(itemBonus));
}

OfferOfflinePopup& OfferOfflinePopup::Build(GameObject& object) {
    object.SetName("ItemOffer");
    auto& popup = object.AddComponent<OfferOfflinePopup>();
    const auto window = kit::Window(object, {}, {.width = 900});
    window.CloseOnTap();
    popup.header = window.ribbon;

    const auto stage = kit::Box(window.body, "Item").Height(340);
    kit::Shine(stage, 440);
    popup.imageItem = kit::Icon(stage, {}, 250).At(Anchor::Center, {0, 20});
    popup.profitText = AddProfitSeal(stage);
    const auto rarity = kit::Box(stage, "Rarity").Size(280, 56).Pin(Anchor::Bottom);
    popup.backgroundRarityItem = kit::Shape(rarity, theme::kBlue);
    popup.rarityItem = kit::Label(rarity, {}, theme::kSmall.Outlined()).Fill();
    popup.descriptionItem = kit::Label(window.body, {}, theme::kSmall).Wrap();

    const auto levels = kit::Row(window.body);
    popup.from = LevelView::AddTo(levels, theme::kInk);
    kit::Icon(levels, "icons/arrow_right", 72);
    popup.to = LevelView::AddTo(levels, theme::kGreenInk);

    const auto goods = kit::Inset(window.body).AsRow();
    popup.cards = ItemCardView::AddTo(goods, 150, ItemCardView::Cards::Double);
    popup.countCards = kit::Label(goods, {}, theme::kHeading).Named("Cards").Width(190).Left();
    kit::Icon(goods, "star", 120);
    popup.countStars = kit::Label(goods, {}, theme::kHeading).Named("Stars").Width(230).Left();

    popup.buttonBuy = kit::TextButton(window.body, {}).Named("Buy").Width(480);
    // Subscribed once for the popup's lifetime. The handler looks at `offer` at the moment of the
    // click, so the subscription need not change with the item.
    popup.buttonBuy->Clicked.Subscribe(&popup, &OfferOfflinePopup::ClickBuy);
    return popup;
}

void OfferOfflinePopup::OnEnable() {
    signalBus->Subscribe<OfferPurchaseSuccessSignal>(this, &OfferOfflinePopup::PurchasePurchaseSuccess);
}

void OfferOfflinePopup::OnDisable() {
    signalBus->Unsubscribe<OfferPurchaseSuccessSignal>(this);
}

void OfferOfflinePopup::PurchasePurchaseSuccess() {
    // Switching the object off also runs OnDisable, which drops the subscription until the next
    // showing.
    gameObject().SetActive(false);
}

void OfferOfflinePopup::Show(const InventoryItem& item) {
    const InventoryItemSettings& settings = item.Settings();
    header->Title().SetText(settings.title);
    header->SetColor(ColorSettings::GetHeaderColorByRarity(settings.itemRarity));
    imageItem->SetSprite(settings.icon);
    rarityItem->SetText(EnumExtension::ToStringFormat(settings.itemRarity));
    backgroundRarityItem->SetColor(ColorSettings::GetRarityTextColorByRarity(settings.itemRarity));
    // The description is a template: each "{0}" gives way to the bonus text of the current level.
    descriptionItem->SetText(ReplaceAll(settings.description, "{0}", item.GetBonusText(item.CurrentBonus())));

    // Rows of `levels` count from 0 and levels from 1, so the row at index Level() belongs to the
    // next level. At level 3 of 10, min(3, 9) picks index 3, the row of level 4. At level 10,
    // min(10, 9) stays on index 9, the last row, instead of reading past it.
    const auto nextRow = static_cast<std::size_t>(std::min(item.Level(), item.MaxLevel() - 1));
    from.Show(item, item.Level(), item.CurrentBonus());
    to.Show(item, item.Level() + 1, settings.levels[nextRow].bonus);
    cards->Show(settings, inventory->CardSettings());
    SetOfferInfo(item);
    gameObject().SetActive(true);
}

void OfferOfflinePopup::SetOfferInfo(const InventoryItem& item) {
    // Blanked before the lookup, because the window is reused: an item without an offer, or an
    // offer without cards or stars, must not keep the texts of the item shown before.
    for (Text* text : {&buttonBuy->Caption(), &*profitText, &*countCards, &*countStars}) text->SetText({});
    offer = offerSettings->GetOfferByItemID(item.Settings().guid);
    if (!offer) return;

    buttonBuy->Caption().SetText(OfferHelper::GetOfferPriceString(*offer, *inGameSettings, *inAppService));
    profitText->SetText(fmt::format("{}%", offer->profitPercent));
    const OfferHelper::Amounts amounts = OfferHelper::PreviewAmounts(*offer, *inventory, globalResourceStorage->Star());
    // Only the first count of each list is read, and the later list wins. With dynamicCards {5}
    // and upgradableCards empty the text is "x 5"; with {5} and {8} it ends as "x 8". Empty lists
    // and zero counts leave it blank.
    for (const std::vector<int>* counts : {&amounts.dynamicCards, &amounts.upgradableCards}) {
        if (!counts->empty() && counts->front() > 0) countCards->SetText(fmt::format("x {}", counts->front()));
    }
    if (amounts.dynamicStars > 0) countStars->SetText(fmt::format("x {}", amounts.dynamicStars));
}

void OfferOfflinePopup::ClickBuy() {
    // Without an offer the button stays visible but has no caption, and a click does nothing.
    if (offer) offerController->TryBuyOffer(offer->offerId);
}

}  // namespace tanwick::game
