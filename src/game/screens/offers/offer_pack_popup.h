#pragma once

#include "game/kit/frames.h"
#include "game/screens/offers/offer_views.h"
#include "game/screens/offers/running_offer_window.h"

namespace tanwick::game {

class OfferController;
class PackCellBuilder;
class UIHierarchyProvider;

/// Sells one running offer.
class OfferPackPopup final : public RunningOfferWindow {
public:
    static OfferPackPopup& Build(GameObject& object);

    /// Ignored while the window is open.
    void Show(const PackCellData& packCellData);

private:
    void BuyOffer();
    void InfoClick();

    Inject<OfferController> offerController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;

    Ref<kit::TitleRibbon> header;
    Ref<OfferPicture> picture;
    Ref<Text> profitText;
    Ref<Text> descriptionText;
    Ref<OfferAwards> award;
    Ref<OfferPrice> price;
    Ref<OfferCountdown> timer;

    PackCellData packData;
};

/// Opens the window of an offer that has started.
class StartOfferCommand {
public:
    void Execute(std::string_view offerId, Ref<AlarmOfflineClock> alarmOfflineClock) const;

private:
    Inject<PackCellBuilder> packCellBuilder;
    Inject<OfferPackPopup> offerPackPopup;
};

}  // namespace tanwick::game
