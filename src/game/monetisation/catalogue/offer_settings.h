#pragma once

#include <string_view>

#include "game/monetisation/catalogue/offer.h"

namespace tanwick::game {

/// The catalogue of offers. A lookup answers the first match, enabled or not, or null. Offers last for the process.
class IOfferSettings {
public:
    virtual ~IOfferSettings() = default;

    virtual const game::OffersData& OffersData() const = 0;
    virtual const Offer* GetOffer(std::string_view offerId) const = 0;
    /// An offer that gives cards of the item.
    virtual const Offer* GetOfferByItemID(std::string_view itemGuid) const = 0;
    virtual const Offer* GetFirstOfferByType(OfferType type) const = 0;
    /// Any one of the offers of that type that give cards of the item.
    virtual const Offer* GetRandomOffer(OfferType type, std::string_view cardId) const = 0;
};

/// Reads the remote value `offersData` once, when it is made.
class OfferSettings final : public IOfferSettings {
public:
    OfferSettings();

    const game::OffersData& OffersData() const override { return offersData; }
    const Offer* GetOffer(std::string_view offerId) const override;
    const Offer* GetOfferByItemID(std::string_view itemGuid) const override;
    const Offer* GetFirstOfferByType(OfferType type) const override;
    const Offer* GetRandomOffer(OfferType type, std::string_view cardId) const override;

private:
    game::OffersData offersData;
};

}  // namespace tanwick::game
