#pragma once

#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "engine/inject/hooks.h"
#include "game/progression/reward_data.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class GPMService;
class InventoryCardStorage;
class InventoryFeature;
class MaxItemCardConverter;
class UIHierarchyProvider;
struct Offer;
struct OfferPurchaseSuccessSignal;

/// Gives the player what a bought offer holds, and shows it. Each step sees what the steps before it gave.
class PurchaseOfferReceiver final : public Owner, public IInitializable, public IDisposable {
public:
    static constexpr char NO_ADS_OFFER_ID[] = "tanwick_offer_no_ads";

    PurchaseOfferReceiver(SignalBus& signalBus, InventoryFeature& inventoryFeature,
                          GlobalResourceStorage& globalResourceStorage, const GPMService& gpmService,
                          const UIHierarchyProvider& uiHierarchyProvider,
                          const MaxItemCardConverter& maxItemCardConverter);

    void Initialize() override;
    void Dispose() override;

private:
    using Rewards = std::vector<RewardData>;

    void BuyOffer(const OfferPurchaseSuccessSignal& successSignal);
    void AddCardOffer(const Offer& offer, Rewards& rewards);
    void AddRandomCardOffer(const Offer& offer, Rewards& rewards);
    void AddDynamicCardOffers(const Offer& offer, Rewards& rewards);
    void AddUpgradableCardOffers(const Offer& offer, Rewards& rewards);
    void AddResource(const Offer& offer, Rewards& rewards);
    void AddDynamicResource(const Offer& offer, Rewards& rewards);
    static void AddNoAds(const std::string& offerId);

    /// Cards of an item at its top level become crystals, and are listed as cards all the same.
    void GiveCards(const Offer& offer, InventoryCardStorage* storage, int count, Rewards& rewards);

    SignalBus& signalBus;
    InventoryFeature& inventoryFeature;
    GlobalResourceStorage& globalResourceStorage;
    const GPMService& gpmService;
    const UIHierarchyProvider& uiHierarchyProvider;
    const MaxItemCardConverter& maxItemCardConverter;
};

}  // namespace tanwick::game
