/*
 * Works out how much the variable parts of an offer give and how its price reads. The `Calculate`
 * functions measure one entry against what the player holds now. `PreviewAmounts` instead plays
 * the whole offer through on copies, so that each entry sees what the earlier ones gave, and
 * leaves the real inventory untouched. The price functions look in the wallet list by offer id
 * first and turn to the store service when it is not there.
 */
#include "game/monetisation/offers/offer_helper.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"
#include "game/economy/storage/resource_storage.h"
#include "game/hud/format/formatting.h"
#include "game/monetisation/purchases/in_app_service.h"
#include "game/progression/inventory/inventory_feature.h"

namespace tanwick::game::OfferHelper {
namespace {

/// What is missing from `multiplier` times a price, and at least `minCount`.
template <class Entry>
int TopUp(const Entry& entry, int price, int held) {
    // For a price of 100, a multiplier of 3 and a minimum of 20, holding 250 gives 50. Holding 290
    // leaves 10 missing, so the minimum gives 20, and holding more than 300 does the same. The
    // saturating steps keep large configured values from overflowing.
    return std::max(SaturatingSubtract(SaturatingMultiply(price, entry.multiplier), held), entry.minCount);
}

int CardsOfBracket(const UpgradableCardOffer& offer, int level) {
    if (offer.cardsData.empty()) {
        Log::Error("An offer of cards of {} has no level brackets", offer.cardId);
        return 0;
    }
    // The first bracket that reaches the level wins, so brackets must be listed in ascending
    // order. With brackets 5, 10 and 20 giving 10, 20 and 30 cards, level 5 gets 10, level 6 gets
    // 20, and level 25, past them all, gets the last one's 30. A bracket with a count of 0 also
    // falls back to the last.
    const auto bracket = std::ranges::find_if(
        offer.cardsData, [level](const UpgradableCardOfferData& data) { return data.inventoryLevel >= level; });
    const bool counts = bracket != offer.cardsData.end() && bracket->cardCount != 0;
    return counts ? bracket->cardCount : offer.cardsData.back().cardCount;
}

// An unknown item is logged and priced at 0, so nothing is missing and the minimum applies.
int Stars(const DynamicResourceOffer& offer, const InventoryItem* item, int held) {
    if (!item) Log::Error("An offer of stars names the unknown item {}", offer.cardId);
    return TopUp(offer, item ? item->LevelUpPrice().amount : 0, held);
}

/// An item and its cards as they would be part of the way through a grant.
struct TrialItem {
    TrialItem(const InventoryItem& real, int cards) : item(real.Settings(), real.Level()), cards(cards) {}

    /// Answers `count`.
    int Give(int count) {
        // At the highest level the cards are not added to the trial, but the count is still
        // answered and so still shows in the preview.
        if (count <= 0 || item.IsMaxLevel()) return count;
        cards = SaturatingAdd(cards, count);
        // The first card is spent on unlocking the item: with none held, giving 5 raises it one
        // level and leaves 4.
        if (!item.Exists()) {
            item.LevelUp();
            --cards;
        }
        return count;
    }

    InventoryItem item;
    int cards;
};

class TrialInventory {
public:
    explicit TrialInventory(InventoryFeature& real) : real(real) {}

    // Copies an item into the trial when it is first asked for, and answers null for an unknown
    // one. It relies on `Add` leaving an existing entry alone; otherwise the cards given so far
    // would be lost. Each known item must also have a card storage, since that is read without a
    // test.
    TrialItem* Find(std::string_view guid) {
        if (const InventoryItem* item = real.GetItemByGuid(guid)) items.Add(guid, *item, real.FindCard(guid)->Amount());
        return items.Find(guid);
    }

private:
    InventoryFeature& real;
    OrderedMap<std::string, TrialItem> items;
};

}  // namespace

// An unknown card gives null and 0, so callers must test the storage. An item is expected wherever
// there is a card storage.
std::pair<InventoryCardStorage*, int> CalculateDynamicCard(const DynamicCardOffer& offer, InventoryFeature& inventory) {
    InventoryCardStorage* storage = inventory.FindCard(offer.cardId);
    if (!storage) return {nullptr, 0};
    return {storage, TopUp(offer, inventory.GetItemByGuid(offer.cardId)->CardLevelUpPrice(), storage->Amount())};
}

std::pair<InventoryCardStorage*, int> CalculateUpdateCard(const UpgradableCardOffer& offer,
                                                          InventoryFeature& inventory) {
    InventoryCardStorage* storage = inventory.FindCard(offer.cardId);
    if (!storage) return {nullptr, 0};
    return {storage, CardsOfBracket(offer, inventory.GetItemByGuid(offer.cardId)->Level())};
}

PriceAward CalculateDynamicStar(const DynamicResourceOffer& offer, InventoryFeature& inventory,
                                const ResourceStorage& starCount) {
    return {offer.resourcesId, Stars(offer, inventory.GetItemByGuid(offer.cardId), starCount.Count())};
}

// Coins already held are not subtracted. An income of 200 with a multiplier of 30 gives 6000; an
// income of 10 gives 300, or the minimum if that is higher.
int CalculateDynamicCoins(const DynamicResourceOffer& offer, int gpm) {
    return TopUp(offer, gpm, 0);
}

// The order of the steps decides the numbers: fixed cards, then dynamic ones, then those by
// bracket, and stars last, because cards may unlock an item and so change its next price.
Amounts PreviewAmounts(const Offer& offer, InventoryFeature& inventory, const ResourceStorage& starCount) {
    TrialInventory trial(inventory);
    Amounts amounts;
    for (const CardOffer& entry : offer.cardList) {
        if (TrialItem* held = trial.Find(entry.cardId)) held->Give(entry.count);
    }
    for (const DynamicCardOffer& entry : offer.dynamicCardOffers) {
        TrialItem* held = trial.Find(entry.cardId);
        // If an owned item below its highest level needs 20 cards and has 5, the first entry gives
        // 15 and a second for the same item only its minimum. Unknown items add a 0, so that
        // positions still match the offer's list.
        amounts.dynamicCards.push_back(held ? held->Give(TopUp(entry, held->item.CardLevelUpPrice(), held->cards)) : 0);
    }
    for (const UpgradableCardOffer& entry : offer.upgradableCardOffer) {
        TrialItem* held = trial.Find(entry.cardId);
        amounts.upgradableCards.push_back(held ? held->Give(CardsOfBracket(entry, held->item.Level())) : 0);
    }

    // Fixed stars count as held before the dynamic ones are worked out: 100 in storage and 50 in
    // the offer leave only what is missing beyond 150.
    int stars = starCount.Count();
    for (const ResourceOffer& entry : offer.resources) {
        if (entry.resourcesId == starCount.Resource()) stars = SaturatingAdd(stars, entry.Total());
    }
    for (const DynamicResourceOffer& entry : offer.dynamicResourceOffers) {
        if (entry.resourcesId != starCount.Resource()) continue;
        const TrialItem* held = trial.Find(entry.cardId);
        // Stars from earlier dynamic entries count as held too, so two entries do not both fill
        // the same gap.
        const int award = Stars(entry, held ? &held->item : nullptr, SaturatingAdd(stars, amounts.dynamicStars));
        amounts.dynamicStars = SaturatingAdd(amounts.dynamicStars, award);
    }
    return amounts;
}

// The text stays empty if the store service does not fill it in.
std::string GetOfferPriceString(const Offer& offer, const InGameInappConfig& inGameSettings,
                                const IInAppService& inAppService) {
    if (const auto* product = inGameSettings.Find(offer.offerId)) {
        return std::to_string(product->offlinePriceString.amount);
    }
    std::string text;
    inAppService.TryGetProductPriceString(offer.productOfferId, text);
    return text;
}

double GetOfferPrice(const Offer& offer, const InGameInappConfig& inGameSettings, const IInAppService& inAppService) {
    if (const auto* product = inGameSettings.Find(offer.offerId)) return product->offlinePriceString.amount;
    double price = 0;
    inAppService.TryGetProductPrice(offer.productOfferId, price);
    return price;
}

// Empty for a wallet offer, which is how `GetOfferSaleString` tells that there is no currency to
// format.
std::string GetOfferIsoCode(const Offer& offer, const InGameInappConfig& inGameSettings,
                            const IInAppService& inAppService) {
    std::string code;
    if (!inGameSettings.Find(offer.offerId)) inAppService.TryGetProductIsoCode(offer.productOfferId, code);
    return code;
}

std::string GetOfferSaleString(const Offer& offer, const InGameInappConfig& inGameSettings,
                               const IInAppService& inAppService) {
    const std::string code = GetOfferIsoCode(offer, inGameSettings, inAppService);
    const double price = GetOfferPrice(offer, inGameSettings, inAppService);
    // Wallet offers end here, as do store offers whose currency or price is not known. Otherwise a
    // price of 4.99 with a coefficient of 3 is formatted as 14.97.
    if (code.empty() || price == 0) return OFFLINE_SALE_TEXT;
    return DecimalExtensions::ToFormatCurrency(price * offer.saleMultiplierCoef, code);
}

}  // namespace tanwick::game::OfferHelper
