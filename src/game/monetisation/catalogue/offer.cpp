/*
 * Maps offers between JSON and memory and readies them for lookup by item. The `Fields` functions
 * nest: `OffersData` reads its list through `Offer`, which reads each kind of content through that
 * kind's own struct. `allCardID` has no JSON key, so it stays empty until `Offer::Init` derives it
 * from the lists already read; that call therefore has to follow the reading.
 */
#include "game/monetisation/catalogue/offer.h"

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "game/foundation/identity/id_to_guid_converter.h"

namespace tanwick::game {

int ResourceOffer::Total() const {
    return SaturatingAdd(count, extraCount);
}

void ResourceOffer::Fields(JsonFields& f) {
    f("resourcesId", resourcesId)("count", count)("extraCount", extraCount);
}

void DynamicResourceOffer::Fields(JsonFields& f) {
    f("resourcesId", resourcesId)("cardId", cardId)("minCount", minCount)("multiplier", multiplier);
}

void CardOffer::Fields(JsonFields& f) {
    f("cardId", cardId)("count", count);
}

void RandomCardOffer::Fields(JsonFields& f) {
    f("rarity", rarity)("count", count);
}

void DynamicCardOffer::Fields(JsonFields& f) {
    f("cardId", cardId)("minCount", minCount)("multiplier", multiplier);
}

void UpgradableCardOfferData::Fields(JsonFields& f) {
    f("inventoryLevel", inventoryLevel)("cardCount", cardCount);
}

void UpgradableCardOffer::Fields(JsonFields& f) {
    f("cardId", cardId)("cardsData", cardsData);
}

void Offer::Init() {
    // Replaces the id in place and returns a copy of the new one, so one call can both convert an
    // entry and list it.
    const auto convert = [](std::string& id) { return id = IdToGuidConverter::GetGuid(id); };

    // Without this, a second call would list the ids twice.
    allCardID.clear();
    for (ResourceOffer& entry : resources) convert(entry.resourcesId);
    for (DynamicResourceOffer& entry : dynamicResourceOffers) {
        convert(entry.cardId);
        convert(entry.resourcesId);
    }
    // Only these three lists feed `allCardID`. The card ids of `dynamicResourceOffers` are
    // converted but not listed, and random cards name no item, so a search by item sees neither.
    for (CardOffer& entry : cardList) allCardID.push_back(convert(entry.cardId));
    for (DynamicCardOffer& entry : dynamicCardOffers) allCardID.push_back(convert(entry.cardId));
    for (UpgradableCardOffer& entry : upgradableCardOffer) allCardID.push_back(convert(entry.cardId));
}

void Offer::Fields(JsonFields& f) {
    f("productOfferId", productOfferId)("offerId", offerId)("isEnabled", isEnabled);
    f("saleMultiplierCoef", saleMultiplierCoef)("profitPercent", profitPercent);
    f("offerBuyType", offerBuyType)("offerType", offerType)("offerDurationSeconds", offerDurationSeconds);
    f("resources", resources)("dynamicResourceOffers", dynamicResourceOffers);
    f("cardList", cardList)("randomCardOffers", randomCardOffers);
    f("dynamicCardOffers", dynamicCardOffers)("upgradableCardOffer", upgradableCardOffer);
}

void OffersData::Fields(JsonFields& f) {
    f.Required("offer", offer);
}

}  // namespace tanwick::game
