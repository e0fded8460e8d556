/*
 * Carries a purchase from the request to the grant. PurchaseProduct asks the provider, and the
 * paid event then goes to PurchaseSuccess if a level is alive, or else into the queue that
 * StartGranting empties. PurchaseSuccess finds the offer, fires the signal that hands out the
 * goods, and confirms the payment to the store once the save has succeeded. The remaining methods
 * answer questions about products and supply fallbacks.
 */
#include "game/monetisation/purchases/in_app_service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/host/preferences.h"
#include "engine/inject/signal_bus.h"
#include "game/foundation/prefs/saved_record.h"
#include "game/monetisation/catalogue/offer_settings.h"
#include "game/monetisation/signals.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

/// Adds a payment to those that have been granted. False when it is among them already.
bool NoteGranted(const std::string& transactionId) {
    using Ids = std::vector<std::string>;
    // Has to be called inside the joint flush in PurchaseSuccess, so that the id is never saved
    // apart from the goods.
    const StringPref pref("purchase_granted_transactions");
    Ids granted = LoadRecord<Ids>(pref).value_or(Ids{});
    if (std::ranges::count(granted, transactionId) > 0) return false;

    granted.push_back(transactionId);
    SaveRecord(pref, granted);
    return true;
}

}  // namespace

InAppService::InAppService(SignalBus& signalBus, const InAppConfig& inAppConfig, const IOfferSettings& offersSettings)
    : signalBus(signalBus), offersSettings(offersSettings), inAppProvider(inAppConfig.products) {}

Task<> InAppService::Initialize() {
    // Subscribed before the store is asked, so that an immediate answer is not missed. An answer
    // after the timeout still arrives through this event.
    inAppProvider.OnInitialize.Subscribe(this, &InAppService::HandleInitialization);
    const Task<> timeout = Delay(INITIALIZE_DURATION_MAX);
    const Task<> store = inAppProvider.InitializePurchasing();
    try {
        co_await WhenAny({timeout, store});
    } catch (const std::exception& error) {
        Log::Error("InAppService init error: {}", error.what());
    }
}

void InAppService::HandleInitialization() {
    isInitialized = true;
    signalBus.Fire<InAppInitializationSignal>();
}

Task<const Offer*> InAppService::PurchaseProduct(std::string productId, std::string offerId) {
    // A call during a running purchase shares its answer, and the ids it brought are not used.
    if (!currentPurchase.IsRunning()) currentPurchase = Purchase(std::move(productId), std::move(offerId));
    co_return co_await currentPurchase;
}

Task<const Offer*> InAppService::Purchase(std::string productId, std::string offerId) {
    const services::PurchaseEvent purchase = co_await inAppProvider.PurchaseProduct(productId, offerId);
    co_return HandlePurchaseSuccess(purchase);
}

const Offer* InAppService::HandlePurchaseSuccess(const services::PurchaseEvent& purchase) {
    ZandorWrapper::AnalyticsManager().TrackPurchase(purchase);
    if (grantingLevel && grantingLevel->Alive()) return PurchaseSuccess(purchase);

    // The caller still gets the offer, although its goods are granted only at the next
    // StartGranting.
    RestoredPurchases().push(purchase);
    return GetOfferByProductId(purchase.productId);
}

const Offer* InAppService::PurchaseSuccess(const services::PurchaseEvent& purchase) {
    const Offer* offer = GetOfferByProductId(purchase.productId);
    // Without an offer nothing is granted or confirmed, so the payment stays pending in the store.
    if (!offer) return nullptr;

    const bool saved = Prefs().FlushTogether([&] {
        // An id noted earlier means the goods were saved but the store was perhaps not told, as
        // after a crash between the two steps. The signal is skipped then, and the purchase is
        // still confirmed below.
        if (NoteGranted(purchase.transactionId)) signalBus.Fire(OfferPurchaseSuccessSignal{*offer});
    });
    if (saved) inAppProvider.ConfirmPurchase(purchase);
    return offer;
}

void InAppService::StartGranting(Lifeline level) {
    // Set before the queue is emptied, so that a purchase completed meanwhile finds the level.
    grantingLevel = level;
    for (auto& waiting = RestoredPurchases(); !waiting.empty(); waiting.pop()) PurchaseSuccess(waiting.front());
}

const Offer* InAppService::GetOfferByProductId(std::string_view productId) const {
    const std::string requested = Prefs().GetString(kPurchaseProcessOfferKey);
    const Offer* first = nullptr;
    for (const Offer& offer : offersSettings.OffersData().offer) {
        // Say offers A and B share a product. If B was stored as requested, A is only remembered
        // and B is returned; if the stored offer belongs to another product, the answer is A.
        if (offer.productOfferId != productId) continue;
        if (offer.offerId == requested) return &offer;
        if (!first) first = &offer;
    }
    if (!first) Log::Error("Offer not find {}", productId);
    return first;
}

const services::Product* InAppService::GetProduct(std::string_view productId) const {
    return inAppProvider.GetProductById(productId);
}

bool InAppService::TryGetProductPriceString(std::string_view productId, std::string& localizedPrice) const {
    const services::Product* product = GetProduct(productId);
    // A listed product without a price text gives "BUY" too, yet the answer is true.
    const bool hasText = product && !product->localizedPriceString.empty();
    localizedPrice = hasText ? product->localizedPriceString : OFFLINE_PRICE_TEXT;
    return product != nullptr;
}

bool InAppService::TryGetProductPrice(std::string_view productId, double& price) const {
    const services::Product* product = GetProduct(productId);
    price = product ? product->localizedPrice : 0;
    return product != nullptr;
}

bool InAppService::TryGetProductIsoCode(std::string_view productId, std::string& isoCode) const {
    const services::Product* product = GetProduct(productId);
    isoCode = product ? product->isoCurrencyCode : "";
    return product != nullptr;
}

}  // namespace tanwick::game
