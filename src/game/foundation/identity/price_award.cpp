/*
 * Binds the two members to their JSON names, with a resource attribute on the currency.
 */
#include "game/foundation/identity/price_award.h"

#include "game/foundation/identity/field_roles.h"

namespace tanwick::game {

void PriceAward::Fields(JsonFields& f) {
    f("currency", currency, ResourceTypeAttribute{});
    f("amount", amount);
}

}  // namespace tanwick::game
