#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/owner.h"
#include "engine/core/time.h"
#include "services/store/store_ledger.h"

namespace tanwick {
class JsonFields;
}

namespace tanwick::services {

/// The "store" section of the operator's settings.
struct StoreSettings {
    static constexpr std::string_view kSection = "store";

    void Fields(JsonFields& f);

    bool available = true;
};

/// Stands in for the device's store, and is reached with `Global`. No money moves. A payment is in the ledger before
/// it is delivered, and is delivered again at every start until the game confirms it.
class LocalStore : public Owner {
public:
    static constexpr Seconds kStartTime = 0.25s;

    /// Without a sheet nothing can be bought.
    void SetSheet(IPurchaseSheet& value) { sheet = value; }
    bool IsSheetShown() const { return offered != nullptr; }

    /// Tells the listener after `kStartTime` that it is ready or why it is not, and then delivers what is unconfirmed.
    Task<> Initialize(StoreConfiguration configuration, Ref<IStoreListener> newListener);

    const std::vector<Product>& Products() const { return products; }
    const Product* FindProduct(std::string_view id) const;

    /// Ends in one call to the listener. A product that the player owns is delivered again instead of being sold twice.
    void InitiatePurchase(const Product& product);
    void ConfirmPendingPurchase(const PurchaseEvent& purchase);
    /// Delivers everything that the player owns.
    void RestoreTransactions(const std::function<void(bool succeeded)>& done);

private:
    void ListProducts(const StoreConfiguration& configuration);
    void OnSheetAnswered(bool accepted);
    void Deliver(const PurchaseEvent& purchase);
    void Refuse(const Product& product, PurchaseFailureReason reason);

    StoreLedger ledger;
    std::vector<Product> products;
    Ref<IStoreListener> listener;
    Ref<IPurchaseSheet> sheet;
    /// What the sheet is asking about.
    const Product* offered = nullptr;
};

}  // namespace tanwick::services
