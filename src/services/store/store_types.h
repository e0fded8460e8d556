#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/store/purchase_event.h"

namespace tanwick {
struct JsonName;
}

namespace tanwick::services {

std::span<const JsonName> JsonNames(ProductKind);

/// The id that a product has in some stores.
struct StoreSpecificId {
    std::string sku;
    std::vector<std::string> stores;
};

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::vector<StoreSpecificId> storeIds;
};

/// The products that the game asks the store about.
struct StoreConfiguration {
    std::vector<ProductDefinition> products;
};

/// A product as the store lists it. One that it does not sell has no price.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string title;
    std::string picture;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct Subscription {
    std::string productId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { UserCancelled, ExistingPurchasePending, PaymentDeclined, ProductUnavailable };
/// A pending purchase is delivered again at every start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view NameOf(InitializationFailureReason reason);

class LocalStore;

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(LocalStore& store) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// Asks the player about one purchase. The implementation is an `Owner` kept across scenes, and blocks all other
/// input from `Show` until `Hide`.
class IPurchaseSheet {
public:
    virtual ~IPurchaseSheet() = default;

    virtual void Show(const Product& product, std::function<void(bool accepted)> answer) = 0;
    virtual void Hide() = 0;
};

}  // namespace tanwick::services
