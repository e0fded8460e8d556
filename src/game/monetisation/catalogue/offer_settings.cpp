/*
 * Loads the offers from the remote configuration and answers searches over them. The constructor
 * runs `Init` on each offer before a lookup can happen, so lookups by item compare GUIDs. Answers
 * are pointers into the `offersData` vector, which must therefore not change once it is built.
 */
#include "game/monetisation/catalogue/offer_settings.h"

#include <algorithm>
#include <vector>

#include "game/foundation/extensions.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

template <class Test>
const Offer* First(const OffersData& data, Test test) {
    const auto found = std::ranges::find_if(data.offer, test);
    return found == data.offer.end() ? nullptr : &*found;
}

bool GivesCardsOf(const Offer& offer, std::string_view itemGuid) {
    return std::ranges::count(offer.allCardID, itemGuid) > 0;
}

}  // namespace

OfferSettings::OfferSettings()
    : offersData(ZandorWrapper::ConfigManager().GetConfig().offersData.Read<game::OffersData>(JsonReader::Lenient)) {
    for (Offer& offer : offersData.offer) offer.Init();
}

// `Init` leaves `offerId` alone, so this compares the id as it stands in the configuration.
const Offer* OfferSettings::GetOffer(std::string_view offerId) const {
    return First(offersData, [&](const Offer& offer) { return offer.offerId == offerId; });
}

const Offer* OfferSettings::GetOfferByItemID(std::string_view itemGuid) const {
    return First(offersData, [&](const Offer& offer) { return GivesCardsOf(offer, itemGuid); });
}

const Offer* OfferSettings::GetFirstOfferByType(OfferType type) const {
    return First(offersData, [&](const Offer& offer) { return offer.offerType == type; });
}

// Gathers the matches first, so that a later offer can be picked as well as the first. `GetRandom`
// is reached only with at least one match.
const Offer* OfferSettings::GetRandomOffer(OfferType type, std::string_view cardId) const {
    std::vector<const Offer*> matches;
    for (const Offer& offer : offersData.offer) {
        if (offer.offerType == type && GivesCardsOf(offer, cardId)) matches.push_back(&offer);
    }
    return matches.empty() ? nullptr : CollectionExtensions::GetRandom(matches);
}

}  // namespace tanwick::game
