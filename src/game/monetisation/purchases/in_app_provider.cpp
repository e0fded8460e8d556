/*
 * Runs the conversation with the store by turning its callbacks into tasks that callers can await.
 * InitializePurchasing and PurchaseProduct each set up a completion source, call the store and
 * wait; OnInitialized, ProcessPurchase and the failure callbacks settle that source. Purchases
 * that match no pending request go to the queue of restored ones, and subscriptions are kept up to
 * date along the way.
 */
#include "game/monetisation/purchases/in_app_provider.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/host/preferences.h"
#include "services/store/local_store.h"

namespace tanwick::game {

using services::Product;
using services::ProductKind;

std::span<const Product> InAppProvider::Products() const {
    return controller ? controller->Products() : std::span<const Product>();
}

const Product* InAppProvider::GetProductById(std::string_view productId) const {
    return controller ? controller->FindProduct(productId) : nullptr;
}

Task<> InAppProvider::InitializePurchasing() {
    if (IsInitialized()) co_return;

    // The task is taken before the store is called, since the store may answer within that very
    // call.
    const Task<std::string> answer = initializingTask.emplace().Wait();
    services::StoreConfiguration builder;
    for (const ProductConfig& config : productConfigs) {
        builder.products.push_back({config.productId, config.type, config.GetIDs()});
    }
    BeforeInitialize(builder);
    Global<services::LocalStore>().Initialize(std::move(builder), *this);

    const std::string refusal = co_await answer;
    // A refusal arrives as text and is turned into an exception here, so the callbacks themselves
    // need not throw.
    if (!refusal.empty()) throw std::runtime_error(refusal);
}

void InAppProvider::OnInitialized(services::LocalStore& store) {
    controller = &store;
    // The list is rebuilt from receipts, so a subscription that no longer has one disappears.
    subscriptions.Clear();
    for (const Product& product : store.Products()) {
        const std::string& id = product.definition.id;
        if (product.hasReceipt && product.definition.kind == ProductKind::Subscription) subscriptions.Set(id, {id});
    }
    if (initializingTask) initializingTask->SetResult("");
    OnInitialize.Raise();
}

void InAppProvider::OnInitializeFailed(services::InitializationFailureReason reason) {
    if (!initializingTask) return;
    initializingTask->SetResult(fmt::format("OnInitializeFailed InitializationFailureReason:{}", NameOf(reason)));
}

void InAppProvider::OnInitializeFailed(services::InitializationFailureReason reason, std::string_view message) {
    if (!initializingTask) return;
    initializingTask->SetResult(
        fmt::format("OnInitializeFailed InitializationFailureReason: {} {} ", NameOf(reason), message));
}

Task<services::PurchaseEvent> InAppProvider::PurchaseProduct(std::string productId, std::string offerID) {
    // The caller gets the purchase already under way, even if it named another product or offer.
    if (IsPurchasing()) co_return co_await purchasingTask->Wait();

    // Checked before the preference is written, so a refused attempt leaves the offer of the
    // earlier purchase in place.
    const Product& product = RequirePurchasable(productId);
    // After a crash this alone tells which of the offers that share the product was paid for.
    Prefs().SetString(kPurchaseProcessOfferKey, offerID);
    if (!Prefs().Flush()) throw std::runtime_error("Buy Product: FAILED. The game cannot be saved.");

    // The product id and the completion source must both be in place before the store is called,
    // because ProcessPurchase compares against them.
    requestedProductId = productId;
    const Task<PurchaseEvent> answer = purchasingTask.emplace().Wait();
    controller->InitiatePurchase(product);
    co_return co_await answer;
}

const Product& InAppProvider::RequirePurchasable(const std::string& productId) const {
    // The product must be configured in the game as well as listed by the store.
    if (std::ranges::count(productConfigs, productId, &ProductConfig::productId) == 0) {
        throw std::runtime_error("Product: " + productId + " not found");
    }
    if (!IsInitialized()) throw std::runtime_error("Buy Product: FAILED. Purchasing not initialized.");

    const Product* product = GetProductById(productId);
    if (!product || !product->availableToPurchase) {
        throw std::runtime_error(
            "Buy Product: FAILED. Not purchasing product, either is not found or is not available for purchase");
    }
    return *product;
}

services::PurchaseProcessingResult InAppProvider::ProcessPurchase(const PurchaseEvent& purchase) {
    // While "a" is requested, a delivery of "b" is queued and the request for "a" stays pending. A
    // second delivery of "a" after the answer is queued too.
    if (IsPurchasing() && purchase.productId == requestedProductId) {
        ProcessPurchaseEvent(purchase);
    } else {
        restoredPurchases.push(purchase);
    }
    // Both branches answer Pending, as the goods are not on disk yet; ConfirmPurchase closes the
    // purchase later.
    return services::PurchaseProcessingResult::Pending;
}

void InAppProvider::ProcessPurchaseEvent(const PurchaseEvent& purchase) {
    purchasingTask->SetResult(purchase);
    if (purchase.kind == ProductKind::Subscription) subscriptions.Set(purchase.productId, {purchase.productId});
    OnPurchaseSuccess.Raise(purchase);
}

void InAppProvider::OnPurchaseFailed(const Product&, services::PurchaseFailureReason) {
    // Dropping the source without a result is what cancels those who wait. One that has its answer
    // already is left alone.
    if (IsPurchasing()) purchasingTask.reset();
}

void InAppProvider::ConfirmPurchase(const PurchaseEvent& purchase) {
    if (controller) controller->ConfirmPendingPurchase(purchase);
}

Task<> InAppProviderAndroid::RestorePurchases() {
    if (controller) {
        const Task<bool> answer = restorePurchasesTask.emplace().Wait();
        // The callback uses this provider, which therefore has to live until the store has
        // answered.
        controller->RestoreTransactions([this](bool succeeded) { restorePurchasesTask->SetResult(succeeded); });
        if (co_await answer) co_return;
    }
    throw std::runtime_error("Restore purchases failed!");
}

}  // namespace tanwick::game
