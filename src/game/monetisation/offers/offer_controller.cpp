/*
 * Runs the timed offers around a single candidate, `nextShowedOffer`. Signals and item events set
 * it, `TryStartOffer` waits for a quiet screen and asks `CanStart`, and `StartCandidate` gives it
 * a clock and announces it. The end time is kept in the preferences, from which `Initialize`
 * resumes countdowns that are still running. A countdown leaves through `EndTimer` when it runs
 * out or through `BuyOffer` when the offer is bought. Purchases report by signal, so that the
 * clean-up is the same for whoever fires it.
 */
#include "game/monetisation/offers/offer_controller.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/extensions.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/purchases/in_app_service.h"
#include "game/monetisation/signals.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/screens/inventory/upgrade_inventory_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

// `StartCandidate` gives the clock this same key, which is how `ResumeOffers` finds the saved end
// time. An offer with the id `pack1` uses `ActiveOffer_pack1`.
StringPref EndTimeOf(const Offer& offer) {
    return StringPref(OfferController::OFFER_PREFIX + offer.offerId);
}

// Trade bonuses and backpacks count at any rarity, other items only when common or rare.
bool IsWorthAnOffer(const InventoryItemSettings& item) {
    return item.itemType == InventoryItemType::TradeBonus || item.itemType == InventoryItemType::Backpack ||
           item.itemRarity == Rarity::Common || item.itemRarity == Rarity::Rare;
}

}  // namespace

void OfferController::Initialize() {
    ResumeOffers();
    SubscribeTriggers();
    signalBus->Subscribe<OfferPurchaseSuccessSignal>(&listening, [this](const auto& signal) { BuyOffer(signal); });
}

void OfferController::Dispose() {
    listening.EndLife();
}

void OfferController::ResumeOffers() {
    for (const Offer& offer : settings->OffersData().offer) {
        // A missing or unreadable value becomes 0 and is skipped below, as is an end time that has
        // passed.
        const auto endTime = ParseInt64(EndTimeOf(offer).Value()).value_or(0);
        if (endTime <= 0 || endTime <= Time::UtcSeconds()) continue;
        nextShowedOffer = &offer;
        // Resumes the saved countdown without waiting for windows. With `isInstant` set the
        // coroutine has nothing to suspend on, and the loop relies on that: the next pass
        // overwrites the candidate.
        TryStartOffer(true, false, true);
    }
    // An offer that the gates refused is still the candidate here. Left in place, the next popup
    // to close could start it with a full new countdown.
    nextShowedOffer = nullptr;
}

void OfferController::SubscribeTriggers() {
    const auto tryCandidate = [this] { TryStartOffer(); };
    const auto tryStarter = [this] { TryStart(settings->GetFirstOfferByType(OfferType::StarterPack)); };
    const auto tryLegendary = [this] { TryStart(settings->GetFirstOfferByType(OfferType::LegendaryPack)); };
    // Only chooses the candidate. It starts later, when one of the triggers that try a candidate
    // comes.
    const auto takeOffer = [this](InventoryItem& item) { TakeOffer(item); };

    signalBus->Subscribe<CloseShopPopupSignal>(&listening, tryCandidate);
    signalBus->Subscribe<CloseInventoryPopupSignal>(&listening, tryCandidate);
    signalBus->Subscribe<CloseGoalsPopupSignal>(&listening, tryCandidate);
    signalBus->Subscribe<CloseUpgradePopupSignal>(&listening, tryLegendary);
    signalBus->Subscribe<CloseOfflineEarningsPopupSignal>(&listening, [this] { CloseOfflineEarningPopup(); });
    signalBus->Subscribe<UpgradeBuildingSignal>(&listening, tryStarter);
    guideManager->OnGuideCompleted.Subscribe(&listening, [tryStarter](GuidesType guide) {
        if (guide == GuidesType::InventoryGuide) tryStarter();
    });
    for (InventoryItem& item : inventoryFeature->Items()) {
        if (IsWorthAnOffer(item.Settings())) item.OnExistsOnlyChanged.Subscribe(&listening, takeOffer);
    }
    uiHierarchyProvider->windowsProvider->upgradeInventoryPopup->OnLowCardTrigger.Subscribe(&listening, takeOffer);
}

// A null candidate replaces the old one too, and `CanStart` then refuses it.
void OfferController::TryStart(const Offer* candidate) {
    nextShowedOffer = candidate;
    TryStartOffer();
}

void OfferController::CloseOfflineEarningPopup() {
    const InventoryItem* item = GetRandomItem(map->GetAllBuildings());
    if (!item) return Log::Warning("The map has no item to make an offer for");
    TryStart(settings->GetRandomOffer(OfferType::UniversalPack, item->Settings().guid));
}

// Only the item's first offer in the catalogue is considered. If there is none, or its type is
// `None`, the earlier candidate stays.
void OfferController::TakeOffer(const InventoryItem& inventoryItem) {
    const Offer* offer = settings->GetOfferByItemID(inventoryItem.Settings().guid);
    if (offer && offer->offerType != OfferType::None) nextShowedOffer = offer;
}

void OfferController::SetOfferByPriority(const Offer* offer) {
    if (offer) nextShowedOffer = offer;
}

Task<bool> OfferController::TryStartOffer(bool isContinue, bool isIgnoredTime, bool isInstant) {
    if (!isInstant) {
        const WindowsProvider& windows = *uiHierarchyProvider->windowsProvider;
        co_await windows.AwaitAllWindowsClosed();
        co_await Delay(0.5s);
        // Another window may have opened during the half second, so the state is checked again and
        // the attempt is dropped.
        if (windows.IsAnyWindowOpened()) co_return false;
    }
    // The candidate is read only now, after the waits, so a trigger that came meanwhile may have
    // changed it. If several attempts wait together, the first to start clears the candidate and
    // the others stop here on null.
    if (!CanStart(isIgnoredTime)) co_return false;

    StartCandidate(isContinue);
    co_return true;
}

bool OfferController::CanStart(bool isIgnoredTime) const {
    const Offer* offer = nextShowedOffer;
    if (std::ranges::none_of(inventoryFeature->Items(), &InventoryItem::Exists)) return false;
    // A starter pack that has run out is still in `offers` and takes one of these places. With a
    // limit of 2, it and one running offer keep out a third.
    if (offers.Count() >= ZandorWrapper::ConfigManager().GetConfig().totalCountOffers) return false;
    if (!offer || !offer->isEnabled || offer->offerDurationSeconds <= 0) return false;
    if (offers.Contains(offer->offerId)) return false;
    if (IsStarterPack(offer->offerId)) {
        if (PlayerPrefsService::IsStarterPack()) return false;
        if (!guideManager->IsGuideComplete(GuidesType::InventoryGuide)) return false;
    }
    // With `isIgnoredTime` false the pause is not asked about, as for the triggers in this class.
    // With it true, the answer is whether the pause is over.
    return !isIgnoredTime || isDelayCompleteBetweenOffer;
}

void OfferController::StartCandidate(bool isContinue) {
    const Offer& offer = *nextShowedOffer;
    // `offers` and the listeners keep the address of the clock. Adding at the end of a deque does
    // not move its elements, which a vector could do.
    AlarmOfflineClock& clock = clocks.emplace_back(EndTimeOf(offer).Key(), *this);
    if (isContinue) {
        clock.Start(offer.offerDurationSeconds);
    } else {
        // Only a fresh start begins the pause, so offers resumed at launch do not hold back the
        // next one.
        clock.Relaunch(offer.offerDurationSeconds);
        PauseBetweenOffers().CancelOn(pause.Renew());
    }
    // A resumed countdown can end in the very second in which it was found.
    if (clock.IsLaunched()) {
        // Entered before the listener is added, because `EndTimer` ignores a clock that it cannot
        // find in `offers`.
        offers.Add(offer.offerId, &clock);
        clock.AddCompleteListener(this, &OfferController::EndTimer);
        signalBus->Fire(StartOfferSignal{offer, clock});
    }
    nextShowedOffer = nullptr;
}

// The flag falls before the first wait, so the pause counts from the call itself. If the wait is
// cancelled the last line does not run, and the flag stays down until a later pause ends.
Task<> OfferController::PauseBetweenOffers() {
    isDelayCompleteBetweenOffer = false;
    co_await Delay(Seconds(ZandorWrapper::ConfigManager().GetConfig().offerDelaySeconds));
    isDelayCompleteBetweenOffer = true;
}

// The clock reports itself and not an id, so the entry is found by address. None is found when the
// offer has already been removed, as after a purchase.
void OfferController::EndTimer(AlarmOfflineClock& alarmClock) {
    const auto running = std::ranges::find_if(offers, [&](const auto& entry) { return entry.second == &alarmClock; });
    if (running == offers.end()) return;

    // Copied, because `Remove` would destroy the key that the signal still needs.
    const std::string offerId = running->first;
    if (!IsStarterPack(offerId)) offers.Remove(offerId);
    signalBus->Fire(StopOfferSignal{offerId});
}

// Takes the id by value, so the coroutine has its own copy across the wait for the store. When a
// wallet purchase fails the answer still holds the offer; when a store purchase fails it holds
// null.
Task<std::pair<const Offer*, bool>> OfferController::TryBuyOffer(std::string offerId) {
    const Offer* offer = settings->GetOffer(offerId);
    if (offer && offer->offerBuyType == OfferBuyType::InGame) co_return std::pair(offer, TryBuyOfflineOffer(*offer));
    if (offer && offer->offerBuyType == OfferBuyType::InStore) {
        const Offer* bought = co_await inAppService->PurchaseProduct(offer->productOfferId, offerId);
        co_return std::pair(bought, bought != nullptr);
    }
    Log::Error("Invalid offer");
    co_return std::pair<const Offer*, bool>(nullptr, false);
}

bool OfferController::TryBuyOfflineOffer(const Offer& offer) {
    for (const auto& [productId, price] : inGameConfig->productInGameConfigs) {
        // An entry that the wallet cannot cover is passed over, and a later one for the same
        // product may be charged. With 50 coins and entries of 80 and 40 coins, the 40 are taken.
        if (productId != offer.productOfferId || !globalResourceStorage->CanWithdraw(price)) continue;

        // Makes the legendary pack the next candidate, or clears the candidate if the catalogue
        // has none. It does not start here.
        nextShowedOffer = settings->GetFirstOfferByType(OfferType::LegendaryPack);
        globalResourceStorage->Withdraw(price, "Store");
        signalBus->Fire(OfferPurchaseSuccessSignal{offer});
        return true;
    }
    return false;
}

// The offer may have been bought without a countdown, so the clock is looked up before it is
// stopped. For a starter pack the saved flag makes `CanStart` refuse it from then on, which
// matters because its place in `offers` is given up here.
void OfferController::BuyOffer(const OfferPurchaseSuccessSignal& signal) {
    const Offer& offer = signal.Offer;
    if (IsStarterPack(offer.offerId)) PlayerPrefsService::SetIsStarterPack(true);
    // Left running, the clock would delete the end time of this offer's next countdown.
    if (AlarmOfflineClock** clock = offers.Find(offer.offerId)) (*clock)->Stop();
    offers.Remove(offer.offerId);
    EndTimeOf(offer).Delete();
}

bool OfferController::IsStarterPack(std::string_view offerId) const {
    return std::ranges::any_of(settings->OffersData().offer, [offerId](const Offer& offer) {
        return offer.offerId == offerId && offer.offerType == OfferType::StarterPack;
    });
}

// Picks among distinct goods, not buildings: three mines of ore and one of coal count as two
// goods. The good is drawn before its item is looked up, so the answer can be null even if another
// good has an item.
InventoryItem* OfferController::GetRandomItem(const std::vector<IHexBuilding*>& buildings) const {
    std::vector<std::string_view> goods;
    for (const IHexBuilding* building : buildings) {
        if (building->Kind() != BuildingTypes::Mine && building->Kind() != BuildingTypes::Factory) continue;
        for (const StoragePtr& storage : building->Storages()) {
            if (std::ranges::count(goods, storage->Resource()) == 0) goods.push_back(storage->Resource());
        }
    }
    return goods.empty() ? nullptr : inventoryFeature->FindItemByResource(CollectionExtensions::GetRandom(goods));
}

InventoryItem* OfferController::GetRandomItemOnSector() const {
    std::vector<IHexBuilding*> buildings;
    for (const auto& [hex, building] : map->Buildings()) {
        const HexTile* tile = map->FindTile(hex);
        // Buildings without a tile are left out along with those of other sectors.
        if (tile && tile->Sector() == mapSectors->Current()) buildings.push_back(building);
    }
    return GetRandomItem(buildings);
}

}  // namespace tanwick::game
