#pragma once

#include <string>

namespace tanwick::game {

/// One line of a reward: an amount of a currency, or cards of an item.
struct RewardData {
    std::string Guid;
    int Amount = 0;

    bool operator==(const RewardData&) const = default;
};

}  // namespace tanwick::game
