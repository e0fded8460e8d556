/*
 * Fills the shop's row views from the variants in ShopScrollData. Each view is built once with
 * empty texts and pictures, and SetData then fills it, possibly many times as the list reuses it
 * for other rows. Views that sell something store the offer id and the callbacks, so a tap acts on
 * the data set last and goes back to the window, which does the buying.
 */
#include "game/screens/shop/shop_cells.h"

#include "game/foundation/identity/constants.h"
#include "game/hud/hint/hint_popup.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"

namespace tanwick::game {

ShopCellHeader& ShopCellHeader::Build(GameObject& object) {
    object.SetName("Header");
    auto& cell = object.AddComponent<ShopCellHeader>();
    cell.ribbon = kit::Ribbon(object, {}).Size(520, 112).At(Anchor::Center);
    return cell;
}

void ShopCellHeader::SetData(const ShopScrollData& data, const Callbacks& /*callbacks*/) {
    // The row must hold HeaderData: std::get throws if the variant holds another kind. The other
    // views read their data in the same way.
    const auto& header = std::get<HeaderData>(data);
    ribbon->Title().SetText(header.category);
    ribbon->SetColor(header.headerColor);
}

ShopCellFooter& ShopCellFooter::Build(GameObject& object) {
    object.SetName("Spacer");
    // Adds nothing to draw, since the gap comes from the row's height alone.
    return object.AddComponent<ShopCellFooter>();
}

SimpleShopCell& SimpleShopCell::AddTo(GameObject& row) {
    const auto card = kit::Card(row).Size(288, 456);
    auto& cell = card->AddComponent<SimpleShopCell>();
    kit::Tappable(card)->Clicked.Subscribe(&cell, &SimpleShopCell::Buy);

    const auto amount = kit::Row(card, 8).DockTop(72, {12, 18});
    cell.headerImage = kit::Icon(amount, {}, 56);
    cell.headerCount = kit::Label(amount, {}, theme::kLarge).Named("Amount");
    const auto stage = kit::Box(card, "Picture").Size(252, 226).At(Anchor::Center, {0, 22}).Skin(theme::kTile);
    cell.mainImage = kit::Icon(stage, {}, 210).At(Anchor::Center);
    const kit::BadgeParts bonus = kit::Badge(stage, {}, theme::kOrange);
    cell.bonusPanel = bonus.root.Named("Bonus").Pin(Anchor::BottomRight, {6, -6});
    cell.bonusCount = bonus.text;

    const auto buy = kit::BlankButton(card).Named("Buy").DockBottom(theme::kSmallButtonHeight, {18, 24});
    // The button leads to the same handler as the card around it.
    buy->Clicked.Subscribe(&cell, &SimpleShopCell::Buy);
    const auto price = kit::Row(buy->Content(), 8).Fill({8, 0});
    cell.buttonImage = kit::Icon(price, {}, 52);
    cell.buttonCount = kit::Label(price, {}, theme::kBody.Outlined());
    return cell;
}

// Every field is written on each call, because the view may still show the pack it held before.
void SimpleShopCell::SetData(const CurrencyCellData& cellsData, const ShopBaseCell::Callbacks& callbacks) {
    offerId = cellsData.offerId;
    window = callbacks;
    gameObject().SetName(offerId);
    headerImage->SetSprite(cellsData.sprites.headerSprite);
    headerCount->SetText(cellsData.headerCount);
    // The text is set even when the panel is hidden. An extra count of 50 shows as +50, while 0
    // hides the panel and its +0.
    bonusPanel->SetActive(cellsData.extraCount > 0);
    bonusCount->SetText(fmt::format("+{}", cellsData.extraCount));
    mainImage->SetSprite(cellsData.sprites.mainSprite);
    ShowIfAny(*buttonImage, cellsData.sprites.buttonSprite);
    buttonCount->SetText(cellsData.buttonCount);
}

void SimpleShopCell::Buy() {
    // Captures a copy of the popup reference rather than this cell, because the purchase may end
    // after the row has been given another pack.
    const auto refuse = [hint = window.hintPopup] { hint->Show(Constants::HintConstant::Hint::NOT_ENOUGH_CURRENCY); };
    // The main picture goes along as the place from which the bought currency flies.
    window.buy({offerId, refuse, mainImage->gameObject()});
}

ShopCurrencyCell& ShopCurrencyCell::Build(GameObject& object) {
    object.SetName("Packs");
    auto& cell = object.AddComponent<ShopCurrencyCell>();
    const auto row = kit::Row(object, 18).Fill();
    // Creates the full number of cells up front; SetData only hides or shows them.
    for (Ref<SimpleShopCell>& view : cell.rowCellViews) view = SimpleShopCell::AddTo(row);
    return cell;
}

void ShopCurrencyCell::SetData(const ShopScrollData& data, const Callbacks& callbacks) {
    const auto& packs = std::get<CurrencyCellsData>(data).datas;
    // A last row may be partly filled. With two packs, cells 0 and 1 are shown and filled, and any
    // cells after them are hidden. The bounds check also keeps packs[i] from being read past the
    // end.
    for (std::size_t i = 0; i < rowCellViews.size(); ++i) {
        rowCellViews[i]->gameObject().SetActive(i < packs.size());
        if (i < packs.size()) rowCellViews[i]->SetData(packs[i], callbacks);
    }
}

ShopCellOffer& ShopCellOffer::Build(GameObject& object) {
    auto& cell = object.AddComponent<ShopCellOffer>();
    const auto banner = OfferPicture::AddTo(object).At(Anchor::Center);
    cell.picture = banner;
    cell.headerText =
        kit::Label(banner, {}, theme::kHeading.Outlined()).Size(740, 70).Pin(Anchor::TopLeft, {36, -20}).Left();
    cell.descriptionText =
        kit::Label(banner, {}, theme::kTiny.Outlined()).Size(590, 50).Pin(Anchor::TopRight, {-30, -92}).Left();
    cell.award = OfferAwards::AddTo(banner, 104).Size(310, 220).Pin(Anchor::Bottom, {-20, 22});
    cell.timer = OfferCountdown::AddTo(banner).Pin(Anchor::BottomLeft, {24, 26});

    cell.price = OfferPrice::AddTo(banner).Size(270, 180).Pin(Anchor::BottomRight, {-30, 36});
    // Passes neither a refusal action nor a flying origin, so a failed purchase shows no hint and
    // a successful one sends nothing flying. The id is read at the tap, which keeps it right after
    // the row is reused.
    cell.price->BuyButton().Clicked.Subscribe(&cell, [&cell] { cell.window.buy({.offerId = cell.offerId}); });
    AddInfoButton(banner).Clicked.Subscribe(&cell, [&cell] { cell.window.info(cell.offerId); });
    return cell;
}

void ShopCellOffer::SetData(const ShopScrollData& data, const Callbacks& callbacks) {
    const auto& packData = std::get<PackCellData>(data);
    // Both VisualSettings and Offer are dereferenced without a check, so the data must carry them.
    const ShopOfferCellSettings& look = *packData.VisualSettings;
    offerId = packData.Offer->offerId;
    window = callbacks;
    gameObject().SetName(offerId);

    picture->Show(look, packData.IsUniversalOffer);
    headerText->SetText(look.headerName);
    descriptionText->SetText(
        Highlight(look.headerDescription, "<uppercase>" + ColorTag(look.wordColor), "</uppercase></color>"));
    award->Show(packData);
    price->Show(packData);
    timer->Show(packData);
}

}  // namespace tanwick::game
