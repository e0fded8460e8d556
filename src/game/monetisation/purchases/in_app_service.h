#pragma once

#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "game/foundation/lifecycle.h"
#include "game/monetisation/purchases/in_app_provider.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class IOfferSettings;
struct Offer;

/// Where the game meets the store. `Initialize` always ends well, and waits only briefly for the store.
class IInAppService : public IAsyncManuallyInitializable {
public:
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<ProductConfig>& Products() const = 0;

    /// Answers the offer that was paid for, or null if the product has none. Fails when the purchase cannot start,
    /// and is cancelled when the player backs out. The purchase goes on if whoever awaits it is gone.
    virtual Task<const Offer*> PurchaseProduct(std::string productId, std::string offerId) = 0;
    virtual Task<> RestorePurchases() = 0;

    /// Null before the store is ready, and for a product that it does not list.
    virtual const services::Product* GetProduct(std::string_view productId) const = 0;
    // Without such a product these answer false, and give "BUY", 0 and the empty text.
    virtual bool TryGetProductPriceString(std::string_view productId, std::string& localizedPrice) const = 0;
    virtual bool TryGetProductPrice(std::string_view productId, double& price) const = 0;
    virtual bool TryGetProductIsoCode(std::string_view productId, std::string& isoCode) const = 0;

    /// Of the offers with that product, the one last asked for, or else the first. Logs when there is none.
    virtual const Offer* GetOfferByProductId(std::string_view productId) const = 0;
    /// What has been paid for and waits for a level to be granted in.
    virtual std::queue<services::PurchaseEvent>& RestoredPurchases() = 0;
    /// Grants what waits. While `level` is alive, purchases are granted as they are made; otherwise they wait.
    virtual void StartGranting(Lifeline level) = 0;
};

/// Sees that each payment is granted exactly once: the goods and the payment's id reach the disk in one write, and
/// only then is the store told to forget it.
class InAppService final : public Owner, public IInAppService {
public:
    static constexpr Seconds INITIALIZE_DURATION_MAX = 2.5s;
    static constexpr char OFFLINE_PRICE_TEXT[] = "BUY";

    InAppService(SignalBus& signalBus, const InAppConfig& inAppConfig, const IOfferSettings& offersSettings);

    Task<> Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    const std::vector<ProductConfig>& Products() const override { return inAppProvider.ProductConfigs(); }

    Task<const Offer*> PurchaseProduct(std::string productId, std::string offerId) override;
    Task<> RestorePurchases() override { return inAppProvider.RestorePurchases(); }

    const services::Product* GetProduct(std::string_view productId) const override;
    bool TryGetProductPriceString(std::string_view productId, std::string& localizedPrice) const override;
    bool TryGetProductPrice(std::string_view productId, double& price) const override;
    bool TryGetProductIsoCode(std::string_view productId, std::string& isoCode) const override;

    const Offer* GetOfferByProductId(std::string_view productId) const override;
    std::queue<services::PurchaseEvent>& RestoredPurchases() override { return inAppProvider.RestoredPurchases(); }
    void StartGranting(Lifeline level) override;

private:
    void HandleInitialization();
    Task<const Offer*> Purchase(std::string productId, std::string offerId);
    const Offer* HandlePurchaseSuccess(const services::PurchaseEvent& purchase);
    const Offer* PurchaseSuccess(const services::PurchaseEvent& purchase);

    SignalBus& signalBus;
    const IOfferSettings& offersSettings;
    InAppProviderAndroid inAppProvider;
    bool isInitialized = false;
    Task<const Offer*> currentPurchase;
    std::optional<Lifeline> grantingLevel;
};

}  // namespace tanwick::game
