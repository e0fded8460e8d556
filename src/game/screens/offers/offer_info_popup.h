#pragma once

#include <array>

#include "game/kit/frames.h"
#include "game/screens/offers/offer_views.h"
#include "game/screens/offers/running_offer_window.h"

namespace tanwick::game {

/// An award with its name and what it is good for.
class OfferInfoPopupItem final : public Component {
public:
    static OfferInfoPopupItem& AddTo(GameObject& column);
    /// An empty slot hides the row.
    void SetData(const std::optional<PackCellSpriteData>& data) const;

private:
    Ref<ShopPackCellElement> award;
    Ref<Text> header;
    Ref<Text> description;
};

/// Lists what a pack holds.
class OfferInfoPopup final : public RunningOfferWindow {
public:
    static OfferInfoPopup& Build(GameObject& object);

    /// Ignored while the window is open.
    void Show(const PackCellData& packCellData);

private:
    Ref<kit::TitleRibbon> header;
    std::array<Ref<OfferInfoPopupItem>, 4> offerData;
    Ref<OfferCountdown> timer;
};

}  // namespace tanwick::game
