#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/identity/price_award.h"
#include "services/store/store_types.h"

namespace tanwick::game {

/// A product's id in one store.
struct ProductId {
    std::string sku;
    std::string store = "GooglePlay";

    void Fields(JsonFields& f);
};

struct ProductConfig {
    /// What offers carry as `productOfferId`.
    std::string productId;
    services::ProductKind type = services::ProductKind::Consumable;
    std::string offlinePriceString;
    float offlinePrice = 0;
    std::vector<ProductId> storeSpecific;

    std::vector<services::StoreSpecificId> GetIDs() const;
    void Fields(JsonFields& f);
};

/// The products that are paid for in the store.
struct InAppConfig {
    static constexpr std::string_view kFileName = "InAppConfig";

    std::vector<ProductConfig> products;

    void Fields(JsonFields& f);
};

struct ProductInGameConfig {
    std::string productId;
    PriceAward offlinePriceString;

    void Fields(JsonFields& f);
};

/// The products that are paid for from the wallet. A price is shown by the offer's id and charged by its product id,
/// so an offer is listed under both.
struct InGameInappConfig {
    static constexpr std::string_view kFileName = "InGameInappConfig";

    std::vector<ProductInGameConfig> productInGameConfigs;

    /// The first with that id, or null.
    const ProductInGameConfig* Find(std::string_view productId) const;
    void Fields(JsonFields& f);
};

}  // namespace tanwick::game
