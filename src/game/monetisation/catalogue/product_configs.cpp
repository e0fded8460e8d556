/*
 * Reads the two product lists, one paid for in the store and one from the wallet. Store products
 * turn their per-store ids into the form that the store service takes, while wallet products are
 * searched by id for their price.
 */
#include "game/monetisation/catalogue/product_configs.h"

#include <algorithm>

#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {

void ProductId::Fields(JsonFields& f) {
    f.Required("sku", sku)("store", store);
}

// Makes one entry for each element of `storeSpecific`, naming a single store. A sku that two
// stores share gives two entries, not one with both.
std::vector<services::StoreSpecificId> ProductConfig::GetIDs() const {
    std::vector<services::StoreSpecificId> ids;
    ids.reserve(storeSpecific.size());
    for (const ProductId& id : storeSpecific) ids.push_back({id.sku, {id.store}});
    return ids;
}

void ProductConfig::Fields(JsonFields& f) {
    f.Required("productId", productId, PurchaseTypeAttribute{})("type", type);
    f("offlinePriceString", offlinePriceString)("offlinePrice", offlinePrice)("storeSpecific", storeSpecific);
}

void InAppConfig::Fields(JsonFields& f) {
    f("products", products);
}

void ProductInGameConfig::Fields(JsonFields& f) {
    f.Required("productId", productId, PurchaseTypeAttribute{}).Required("offlinePriceString", offlinePriceString);
}

// The answer points into `productInGameConfigs` and holds only while that vector is unchanged.
const ProductInGameConfig* InGameInappConfig::Find(std::string_view productId) const {
    const auto found = std::ranges::find(productInGameConfigs, productId, &ProductInGameConfig::productId);
    return found == productInGameConfigs.end() ? nullptr : &*found;
}

void InGameInappConfig::Fields(JsonFields& f) {
    f("productInGameConfigs", productInGameConfigs);
}

}  // namespace tanwick::game
