#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "game/foundation/clocks/alarm_offline_clock.h"
#include "game/foundation/lifecycle.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GlobalResourceStorage;
class GuideManager;
class IHexBuilding;
class IInAppService;
class InventoryFeature;
class InventoryItem;
class IOfferSettings;
class Map;
class MapSectors;
class UIHierarchyProvider;
struct InGameInappConfig;
struct Offer;
struct OfferPurchaseSuccessSignal;

/// Starts, resumes and ends the offers that run for a limited time, and buys offers for the screens. What the player
/// does picks a candidate; it starts once no window is open, if it passes the gates.
class OfferController final : public Component, public IManuallyInitializable, public IManuallyDisposable {
public:
    static constexpr char OFFER_PREFIX[] = "ActiveOffer_";

    void Initialize() override;
    void Dispose() override;

    /// Answers whether the candidate started; if not, it stays the candidate. `isContinue` resumes its saved
    /// countdown, `isIgnoredTime` also asks that the pause between offers be over, and `isInstant` waits for no window.
    Task<bool> TryStartOffer(bool isContinue = false, bool isIgnoredTime = false, bool isInstant = false);
    /// Makes the item's offer the candidate, if it has one that can run.
    void TakeOffer(const InventoryItem& inventoryItem);
    void SetOfferByPriority(const Offer* offer);

    /// Answers the offer and whether it was bought. A purchase in the store may fail or be cancelled instead.
    Task<std::pair<const Offer*, bool>> TryBuyOffer(std::string offerId);
    /// Pays from the wallet, if it can.
    bool TryBuyOfflineOffer(const Offer& offer);
    bool IsStarterPack(std::string_view offerId) const;

    /// The item of any one good that the mines and factories among these store; null when there is none.
    InventoryItem* GetRandomItem(const std::vector<IHexBuilding*>& buildings) const;
    InventoryItem* GetRandomItemOnSector() const;

private:
    void ResumeOffers();
    void SubscribeTriggers();
    void TryStart(const Offer* candidate);
    void CloseOfflineEarningPopup();

    bool CanStart(bool isIgnoredTime) const;
    void StartCandidate(bool isContinue);
    Task<> PauseBetweenOffers();
    void EndTimer(AlarmOfflineClock& alarmClock);
    void BuyOffer(const OfferPurchaseSuccessSignal& signal);

    Inject<SignalBus> signalBus;
    Inject<IInAppService> inAppService;
    Inject<IOfferSettings> settings;
    Inject<InGameInappConfig> inGameConfig;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<GuideManager> guideManager;
    Inject<InventoryFeature> inventoryFeature;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Inject<Map> map;
    Inject<MapSectors> mapSectors;

    /// Those of ended offers too, since screens may still be listening to them.
    std::deque<AlarmOfflineClock> clocks;
    /// The running offers by id. A starter pack that has run out keeps its place until it is bought.
    OrderedMap<std::string, AlarmOfflineClock*> offers;
    const Offer* nextShowedOffer = nullptr;
    bool isDelayCompleteBetweenOffer = true;
    CancellationSource pause;
    /// Holds the subscriptions between `Initialize` and `Dispose`.
    Owner listening;
};

}  // namespace tanwick::game
