/*
 * Builds the data of one currency cell from an offer, its shop item and a finished price text.
 */
#include "game/screens/shop/shop_rows.h"

#include <utility>

#include "game/hud/format/formatting.h"
#include "game/monetisation/catalogue/offer.h"
#include "game/monetisation/offers/offer_helper.h"

namespace tanwick::game {

std::optional<CurrencyCellData> CurrencyCellData::Of(const Offer& offer, const ShopItemData& item, std::string price,
                                                     int gpm) {
    CurrencyCellData pack{.offerId = offer.offerId, .sprites = item.settings, .buttonCount = std::move(price)};
    if (!offer.resources.empty()) {
        pack.headerCount = IntExtension::ToKFormat(offer.resources.front().count);
        pack.extraCount = offer.resources.front().extraCount;
    } else if (!offer.dynamicResourceOffers.empty()) {
        pack.headerCount = std::to_string(OfferHelper::CalculateDynamicCoins(offer.dynamicResourceOffers.front(), gpm));
    } else {
        return std::nullopt;
    }
    return pack;
}

}  // namespace tanwick::game
