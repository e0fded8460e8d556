#pragma once

#include <string>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

/// So many units of one resource: every price and every reward.
struct PriceAward {
    /// A resource GUID.
    std::string currency;
    int amount = 0;

    void Fields(JsonFields& f);
    bool operator==(const PriceAward&) const = default;
};

}  // namespace tanwick::game
