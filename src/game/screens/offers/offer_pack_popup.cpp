/*
 * Presents one running offer for sale and leads on to its list of contents. StartOfferCommand
 * turns an offer id into a PackCellData and hands it to Show, which keeps a copy and spreads it
 * over the picture, awards, price and countdown. The buy and info buttons work from that copy. A
 * purchase is only requested here; the base class closes the window once success is signalled.
 */
#include "game/screens/offers/offer_pack_popup.h"

#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/settings/look_settings.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/catalogue/visual_offer_settings.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/monetisation/offers/pack_cell_builder.h"
#include "game/screens/offers/offer_info_popup.h"

namespace tanwick::game {

OfferPackPopup& OfferPackPopup::Build(GameObject& object) {
    object.SetName("OfferPack");
    auto& popup = object.AddComponent<OfferPackPopup>();
    const auto window = kit::Window(object, {});
    window.CloseOnTap();
    popup.header = window.ribbon;

    const auto banner = OfferPicture::AddTo(window.body);
    popup.picture = banner;
    popup.profitText = AddProfitSeal(banner);
    popup.timer = OfferCountdown::AddTo(banner).Pin(Anchor::BottomRight, {-24, 28});
    AddInfoButton(banner).Clicked.Subscribe(&popup, &OfferPackPopup::InfoClick);

    popup.descriptionText = kit::Label(window.body).Wrap();
    popup.award = OfferAwards::AddTo(kit::Inset(window.body).AsColumn(), 190);
    popup.price = OfferPrice::AddTo(window.body).Width(480);
    popup.price->BuyButton().Clicked.Subscribe(&popup, &OfferPackPopup::BuyOffer);
    return popup;
}

void OfferPackPopup::Show(const PackCellData& packCellData) {
    if (gameObject().ActiveSelf()) return;
    // Copied because the clicks come after this call has returned. Offer and VisualSettings inside
    // it remain plain pointers, so what they point to must outlive the showing.
    packData = packCellData;
    const ShopOfferCellSettings& look = *packData.VisualSettings;
    header->Title().SetText(look.headerName);
    header->SetColor(ColorSettings::GetHeaderColorByRarity(look.rarity));
    picture->Show(look, true);
    profitText->SetText(fmt::format("{}%", packData.Offer->profitPercent));
    // A description such as "{0}Rare{1} cards" comes out with "Rare" in the colour of the offer's
    // rarity and the rest unchanged.
    descriptionText->SetText(Highlight(look.headerDescription,
                                       ColorTag(ColorSettings::GetRarityTextColorByRarity(look.rarity)), "</color>"));
    award->Show(packData);
    price->Show(packData);
    timer->Show(packData);
    gameObject().SetActive(true);
}

void OfferPackPopup::BuyOffer() {
    offerController->TryBuyOffer(packData.Offer->offerId);
}

void OfferPackPopup::InfoClick() {
    // Opens over this window, which stays active beneath it.
    uiHierarchyProvider->windowsProvider->offerInfoPopup->Show(packData);
}

void StartOfferCommand::Execute(std::string_view offerId, Ref<AlarmOfflineClock> alarmOfflineClock) const {
    // No pack for this id means that no window opens.
    if (const auto pack = packCellBuilder->GetPackCellData(offerId, alarmOfflineClock, false)) {
        offerPackPopup->Show(*pack);
    }
}

}  // namespace tanwick::game
