/*
 * Fills a window from a PackCellData: header, award rows and countdown. Build makes a fixed set of
 * rows once, and Show gives row i the award in slot i, so a pack with fewer awards leaves rows
 * hidden, not removed. Closing when an offer ends or is bought comes from RunningOfferWindow.
 */
#include "game/screens/offers/offer_info_popup.h"

#include "game/foundation/settings/look_settings.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"

namespace tanwick::game {

OfferInfoPopupItem& OfferInfoPopupItem::AddTo(GameObject& column) {
    const auto row = kit::Card(column).AsRow();
    auto& item = row->AddComponent<OfferInfoPopupItem>();
    item.award = ShopPackCellElement::AddTo(row, 160);
    const auto words = kit::Column(row, 4).Grow();
    item.header = kit::Label(words, {}, theme::kLarge).Left();
    item.description = kit::Label(words, {}, theme::kNote).Left().Wrap();
    return item;
}

// Runs again for each pack, so the active state is set both ways before the early return; a row
// hidden by one pack comes back for the next.
void OfferInfoPopupItem::SetData(const std::optional<PackCellSpriteData>& data) const {
    gameObject().SetActive(data.has_value());
    if (!data) return;
    award->SetData(data, "x");
    header->SetText(data->itemName);
    description->SetText(data->itemDescription);
}

OfferInfoPopup& OfferInfoPopup::Build(GameObject& object) {
    object.SetName("OfferInfo");
    auto& popup = object.AddComponent<OfferInfoPopup>();
    const auto window = kit::Window(object, {}, {.width = 920});
    window.CloseOnTap();
    popup.header = window.ribbon;
    for (Ref<OfferInfoPopupItem>& row : popup.offerData) row = OfferInfoPopupItem::AddTo(window.body);
    popup.timer = OfferCountdown::AddTo(window.body);
    return popup;
}

void OfferInfoPopup::Show(const PackCellData& packCellData) {
    if (gameObject().ActiveSelf()) return;
    header->Title().SetText(packCellData.VisualSettings->headerName);
    header->SetColor(ColorSettings::GetHeaderColorByRarity(packCellData.VisualSettings->rarity));
    for (std::size_t i = 0; i < offerData.size(); ++i) offerData[i]->SetData(packCellData.SpriteDatas[i]);
    timer->Show(packCellData);
    // Comes last, so the window appears already filled, and enabling it starts the countdown.
    gameObject().SetActive(true);
}

}  // namespace tanwick::game
