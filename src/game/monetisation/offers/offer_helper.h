#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/identity/price_award.h"
#include "game/monetisation/catalogue/offer.h"

namespace tanwick::game {

class IInAppService;
class InventoryCardStorage;
class InventoryFeature;
class ResourceStorage;
struct InGameInappConfig;

/// The amounts and prices of offers, for the grant and the screens alike.
namespace OfferHelper {

inline constexpr char OFFLINE_SALE_TEXT[] = "SALE";

// What one entry gives at this moment. Without such an item there are no cards, and the stars are the minimum.
std::pair<InventoryCardStorage*, int> CalculateDynamicCard(const DynamicCardOffer& offer, InventoryFeature& inventory);
std::pair<InventoryCardStorage*, int> CalculateUpdateCard(const UpgradableCardOffer& offer,
                                                          InventoryFeature& inventory);
PriceAward CalculateDynamicStar(const DynamicResourceOffer& offer, InventoryFeature& inventory,
                                const ResourceStorage& starCount);
int CalculateDynamicCoins(const DynamicResourceOffer& offer, int gpm);

struct Amounts {
    /// One for each entry of the offer's list.
    std::vector<int> dynamicCards;
    std::vector<int> upgradableCards;
    /// The sum of the dynamic entries.
    int dynamicStars = 0;
};
/// What buying the whole offer now would give, which is what a screen shows. It is not the sum of the above, since
/// each entry changes what the next one finds.
Amounts PreviewAmounts(const Offer& offer, InventoryFeature& inventory, const ResourceStorage& starCount);

/// "150" for a price in the wallet's currency, or else the store's text.
std::string GetOfferPriceString(const Offer& offer, const InGameInappConfig& inGameSettings,
                                const IInAppService& inAppService);
double GetOfferPrice(const Offer& offer, const InGameInappConfig& inGameSettings, const IInAppService& inAppService);
std::string GetOfferIsoCode(const Offer& offer, const InGameInappConfig& inGameSettings,
                            const IInAppService& inAppService);
/// The price to compare with, or "SALE" when the store names none.
std::string GetOfferSaleString(const Offer& offer, const InGameInappConfig& inGameSettings,
                               const IInAppService& inAppService);

}  // namespace OfferHelper

}  // namespace tanwick::game
