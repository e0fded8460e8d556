/*
 * Reads the looks of offers from JSON and finds one by the offer's id. The shop row and the popup
 * share one struct, so a key added to `ShopOfferCellSettings` applies to both.
 */
#include "game/monetisation/catalogue/visual_offer_settings.h"

#include <algorithm>

#include "engine/core/json_math.h"
#include "engine/ui/graphics/sprite_json.h"

namespace tanwick::game {

void ShopOfferCellSettings::Fields(JsonFields& f) {
    f("background", background)("wordColor", wordColor)("headerName", headerName);
    f("headerDescription", headerDescription)("mainImage", mainImage);
    f("mainImageRect", mainImageRect)("mainImagePosition", mainImagePosition);
    f("mainBackImageRect", mainBackImageRect)("mainImageBackPosition", mainImageBackPosition)("rarity", rarity);
}

void MainScreenOfferSettings::Fields(JsonFields& f) {
    f("background", background)("icon", icon);
}

// The id and both cell looks are required; the look for the main screen may be left out, so its
// user has to test the optional.
void ShopOfferItemData::Fields(JsonFields& f) {
    f.Required("id", id).Required("shopSettings", shopSettings).Required("popupSettings", popupSettings);
    f("mainScreenOfferSettings", mainScreenOfferSettings);
}

// With two looks for one id, the first listed wins.
const ShopOfferItemData* VisualOfferSettings::Find(std::string_view offerId) const {
    const auto found = std::ranges::find(offerData, offerId, &ShopOfferItemData::id);
    return found == offerData.end() ? nullptr : &*found;
}

void VisualOfferSettings::Fields(JsonFields& f) {
    f("offerData", offerData);
}

}  // namespace tanwick::game
