#pragma once

#include <string>

namespace tanwick::services {

enum class ProductKind { Consumable, NonConsumable, Subscription };

/// What the store delivers for a product that has been paid for.
struct PurchaseEvent {
    std::string productId;
    ProductKind kind = ProductKind::Consumable;
    std::string receipt;
    /// Names the payment: it is the same however often the purchase is delivered.
    std::string transactionId;
};

}  // namespace tanwick::services
