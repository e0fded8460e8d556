#pragma once

#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/monetisation/catalogue/product_configs.h"

namespace tanwick::game {

/// The preference that holds the offer of the latest purchase that was handed to the store.
inline constexpr char kPurchaseProcessOfferKey[] = "purchase_process_offer";

/// Listens to the store. It keeps one request pending at most, and queues the purchases that answer no request.
/// Every purchase stays pending in the store until `ConfirmPurchase`.
class InAppProvider : public Owner, public services::IStoreListener {
public:
    using PurchaseEvent = services::PurchaseEvent;

    explicit InAppProvider(const std::vector<ProductConfig>& productConfigs) : productConfigs(productConfigs) {}

    const std::vector<ProductConfig>& ProductConfigs() const { return productConfigs; }
    const OrderedMap<std::string, services::Subscription>& Subscriptions() const { return subscriptions; }
    std::queue<PurchaseEvent>& RestoredPurchases() { return restoredPurchases; }
    bool IsInitialized() const { return controller != nullptr; }
    bool IsPurchasing() const { return purchasingTask && purchasingTask->IsPending(); }
    std::span<const services::Product> Products() const;
    const services::Product* GetProductById(std::string_view productId) const;

    /// Fails when the store refuses.
    Task<> InitializePurchasing();
    Task<> Initialize() { return InitializePurchasing(); }
    /// Joins a request that is pending. Fails when the purchase cannot start, and is cancelled when it is not made.
    Task<PurchaseEvent> PurchaseProduct(std::string productId, std::string offerID);
    /// For a purchase whose goods are on disk: the store will not deliver it again.
    void ConfirmPurchase(const PurchaseEvent& purchase);
    /// What the player owns joins the queue.
    virtual Task<> RestorePurchases() = 0;

    Event<> OnInitialize;
    Event<const PurchaseEvent&> OnPurchaseSuccess;

protected:
    virtual void BeforeInitialize(services::StoreConfiguration& builder) = 0;

    /// Null until the store is ready.
    services::LocalStore* controller = nullptr;

private:
    void OnInitialized(services::LocalStore& store) override;
    void OnInitializeFailed(services::InitializationFailureReason reason) override;
    void OnInitializeFailed(services::InitializationFailureReason reason, std::string_view message) override;
    services::PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const services::Product& product, services::PurchaseFailureReason reason) override;

    const services::Product& RequirePurchasable(const std::string& productId) const;
    void ProcessPurchaseEvent(const PurchaseEvent& purchase);

    const std::vector<ProductConfig>& productConfigs;
    OrderedMap<std::string, services::Subscription> subscriptions;
    std::queue<PurchaseEvent> restoredPurchases;
    /// Answers why the store refused, or nothing.
    std::optional<CompletionSource<std::string>> initializingTask;
    std::optional<CompletionSource<PurchaseEvent>> purchasingTask;
    std::string requestedProductId;
};

class InAppProviderAndroid final : public InAppProvider {
public:
    using InAppProvider::InAppProvider;

    Task<> RestorePurchases() override;

private:
    void BeforeInitialize(services::StoreConfiguration&) override {}

    std::optional<CompletionSource<bool>> restorePurchasesTask;
};

/// For a store that restores purchases by itself.
class InAppProviderAmazon final : public InAppProvider {
public:
    using InAppProvider::InAppProvider;

    Task<> RestorePurchases() override { return {}; }

private:
    void BeforeInitialize(services::StoreConfiguration&) override {}
};

}  // namespace tanwick::game
