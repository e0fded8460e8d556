#pragma once

#include <string>
#include <vector>

#include "game/foundation/identity/kinds.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

enum class OfferType { None, SingleResource, UniversalPack, StarterPack, TravelPack, LegendaryPack, NoAds };
enum class OfferBuyType { None, InGame, InStore };

// What an offer can hold. Ids are readable in the configuration, and GUIDs after `Offer::Init`.

struct ResourceOffer {
    std::string resourcesId;
    int count = 0;
    int extraCount = 0;

    int Total() const;
    void Fields(JsonFields& f);
};

/// Coins that follow the income, or stars that follow the price of an item's next level.
struct DynamicResourceOffer {
    std::string resourcesId;
    /// Empty for coins.
    std::string cardId;
    int minCount = 0;
    int multiplier = 0;

    void Fields(JsonFields& f);
};

struct CardOffer {
    std::string cardId;
    int count = 0;

    void Fields(JsonFields& f);
};

struct RandomCardOffer {
    Rarity rarity = Rarity::Common;
    int count = 0;

    void Fields(JsonFields& f);
};

/// Cards that follow what the item's next level lacks.
struct DynamicCardOffer {
    std::string cardId;
    int minCount = 0;
    int multiplier = 0;

    void Fields(JsonFields& f);
};

struct UpgradableCardOfferData {
    /// The highest level of the bracket.
    int inventoryLevel = 0;
    int cardCount = 0;

    void Fields(JsonFields& f);
};

/// Cards by the bracket that the item's level falls into.
struct UpgradableCardOffer {
    std::string cardId;
    std::vector<UpgradableCardOfferData> cardsData;

    void Fields(JsonFields& f);
};

/// One thing that the player can buy.
struct Offer {
    /// What is paid for. Several offers may share it.
    std::string productOfferId;
    std::string offerId;
    bool isEnabled = false;
    int saleMultiplierCoef = 0;
    int profitPercent = 0;
    OfferBuyType offerBuyType = OfferBuyType::None;
    OfferType offerType = OfferType::None;
    /// The items whose cards it gives by name.
    std::vector<std::string> allCardID;
    int offerDurationSeconds = 0;
    std::vector<ResourceOffer> resources;
    std::vector<DynamicResourceOffer> dynamicResourceOffers;
    std::vector<CardOffer> cardList;
    std::vector<RandomCardOffer> randomCardOffers;
    std::vector<DynamicCardOffer> dynamicCardOffers;
    std::vector<UpgradableCardOffer> upgradableCardOffer;

    /// Turns the ids into GUIDs and fills `allCardID`.
    void Init();
    void Fields(JsonFields& f);
};

struct OffersData {
    std::vector<Offer> offer;

    void Fields(JsonFields& f);
};

}  // namespace tanwick::game
