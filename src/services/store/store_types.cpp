/*
 * Supplies the JSON names of the product kinds and a readable name for each initialization
 * failure.
 */
#include "services/store/store_types.h"

#include <array>

#include "engine/core/json.h"

namespace tanwick::services {

std::span<const JsonName> JsonNames(ProductKind) {
    // Static because the returned span only points at the array; a local one would be gone when
    // the function returns.
    static const auto names = std::to_array<JsonName>({{"Consumable", ProductKind::Consumable},
                                                       {"NonConsumable", ProductKind::NonConsumable},
                                                       {"Subscription", ProductKind::Subscription}});
    return names;
}

std::string_view NameOf(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace tanwick::services
