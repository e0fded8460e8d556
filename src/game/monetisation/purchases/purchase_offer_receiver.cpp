/*
 * Hands out the goods of a paid offer. BuyOffer runs on the purchase signal and passes through the
 * offer's lists one after another; each step credits the inventory or the resource storage at once
 * and notes what it gave in a shared list of rewards. That list feeds the reward popup at the end.
 * Amounts that depend on the player's holdings are worked out just before they are credited.
 */
#include "game/monetisation/purchases/purchase_offer_receiver.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/income/gpm_service.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/hud/windows/windows_provider.h"
#include "game/monetisation/offers/offer_helper.h"
#include "game/monetisation/signals.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/inventory/max_item_card_converter.h"
#include "game/screens/chests/reward_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

PurchaseOfferReceiver::PurchaseOfferReceiver(SignalBus& signalBus, InventoryFeature& inventoryFeature,
                                             GlobalResourceStorage& globalResourceStorage, const GPMService& gpmService,
                                             const UIHierarchyProvider& uiHierarchyProvider,
                                             const MaxItemCardConverter& maxItemCardConverter)
    : signalBus(signalBus),
      inventoryFeature(inventoryFeature),
      globalResourceStorage(globalResourceStorage),
      gpmService(gpmService),
      uiHierarchyProvider(uiHierarchyProvider),
      maxItemCardConverter(maxItemCardConverter) {}

// Has to run before the first payment is granted, as a signal fired earlier does not reach this
// object.
void PurchaseOfferReceiver::Initialize() {
    signalBus.Subscribe<OfferPurchaseSuccessSignal>(this, &PurchaseOfferReceiver::BuyOffer);
}

// The bus knows this object by its address, so the subscription must end before the object does.
void PurchaseOfferReceiver::Dispose() {
    signalBus.Unsubscribe<OfferPurchaseSuccessSignal>(this);
}

// InAppService fires the signal inside its joint flush, so the goods have to be credited before
// this returns; work put off until later would miss that write.
void PurchaseOfferReceiver::BuyOffer(const OfferPurchaseSuccessSignal& successSignal) {
    const Offer& offer = successSignal.Offer;
    Rewards rewards;
    AddCardOffer(offer, rewards);
    AddRandomCardOffer(offer, rewards);
    AddDynamicCardOffers(offer, rewards);
    AddUpgradableCardOffers(offer, rewards);
    AddResource(offer, rewards);
    AddDynamicResource(offer, rewards);
    AddNoAds(offer.offerId);

    // These two types are granted without a popup. The check affects only what is shown, since
    // everything has been credited by now.
    if (offer.offerType != OfferType::SingleResource && offer.offerType != OfferType::NoAds) {
        uiHierarchyProvider.windowsProvider->rewardPopup->Show(rewards);
    }
}

void PurchaseOfferReceiver::AddCardOffer(const Offer& offer, Rewards& rewards) {
    for (const CardOffer& entry : offer.cardList) {
        GiveCards(offer, inventoryFeature.FindCard(entry.cardId), entry.count, rewards);
    }
}

void PurchaseOfferReceiver::AddRandomCardOffer(const Offer& offer, Rewards& rewards) {
    for (const RandomCardOffer& entry : offer.randomCardOffers) {
        // One card is drawn for each entry, not for each copy: a count of 5 gives five copies of
        // the same card.
        GiveCards(offer, inventoryFeature.GetRandomCard(entry.rarity), entry.count, rewards);
    }
}

void PurchaseOfferReceiver::AddDynamicCardOffers(const Offer& offer, Rewards& rewards) {
    for (const DynamicCardOffer& entry : offer.dynamicCardOffers) {
        // Calculating and giving alternate on purpose. Working out all counts first would ignore
        // what the earlier entries have just added.
        const auto [storage, count] = OfferHelper::CalculateDynamicCard(entry, inventoryFeature);
        GiveCards(offer, storage, count, rewards);
    }
}

void PurchaseOfferReceiver::AddUpgradableCardOffers(const Offer& offer, Rewards& rewards) {
    for (const UpgradableCardOffer& entry : offer.upgradableCardOffer) {
        const auto [storage, count] = OfferHelper::CalculateUpdateCard(entry, inventoryFeature);
        GiveCards(offer, storage, count, rewards);
    }
}

void PurchaseOfferReceiver::GiveCards(const Offer& offer, InventoryCardStorage* storage, int count, Rewards& rewards) {
    // Only this entry is lost; the caller goes on with the rest of the offer.
    if (!storage) return Log::Error("Offer {} holds cards of no known item", offer.offerId);

    // The popup lists the cards even when the item is at its highest level and crystals are
    // credited in their place.
    rewards.push_back({storage->Guid(), count});
    if (maxItemCardConverter.IsItemMaxLevel(storage->Guid())) {
        const RewardData crystals = maxItemCardConverter.TryConvertCardToCrystalRewardData(storage->Guid(), count);
        globalResourceStorage.Accrue({crystals.Guid, crystals.Amount}, offer.offerId);
    } else {
        storage->Accrue(count);
    }
}

void PurchaseOfferReceiver::AddResource(const Offer& offer, Rewards& rewards) {
    for (const ResourceOffer& entry : offer.resources) {
        rewards.push_back({entry.resourcesId, entry.Total()});
        globalResourceStorage.Accrue({entry.resourcesId, entry.Total()}, offer.offerId);
    }
}

void PurchaseOfferReceiver::AddDynamicResource(const Offer& offer, Rewards& rewards) {
    // Star entries are gathered into one row of the popup, while each coin entry gets its own.
    // Awards of 40 and 25 stars are credited separately and shown as 65. Having no value differs
    // from zero: without a star entry there is no row, while entries that give 0 still produce
    // one.
    std::optional<int> stars;
    for (const DynamicResourceOffer& entry : offer.dynamicResourceOffers) {
        if (globalResourceStorage.IsMoney(entry.resourcesId)) {
            const int coins = OfferHelper::CalculateDynamicCoins(entry, gpmService.GPM());
            rewards.push_back({entry.resourcesId, coins});
            globalResourceStorage.AccrueMoney(coins, offer.offerId);
        } else if (globalResourceStorage.IsStar(entry.resourcesId)) {
            const auto award = OfferHelper::CalculateDynamicStar(entry, inventoryFeature, globalResourceStorage.Star());
            // Credited within the loop, because the next calculation reads the star storage again.
            globalResourceStorage.Accrue(award, offer.offerId);
            // The sum stops at the limit of int instead of overflowing.
            stars = SaturatingAdd(stars.value_or(0), award.amount);
        }
    }
    if (stars) rewards.push_back({globalResourceStorage.Star().Resource(), *stars});
}

void PurchaseOfferReceiver::AddNoAds(const std::string& offerId) {
    // Goes by the offer's id, whereas the popup check in BuyOffer goes by its type. An offer with
    // this id but another type would turn off the ads and show the popup as well.
    if (offerId != NO_ADS_OFFER_ID) return;
    PlayerPrefsService::SetIsNoAds(true);
    ZandorWrapper::PurchasingManager().EnablePremium();
}

}  // namespace tanwick::game
