#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/goals.h"

namespace tanwick::content {

/// Hands out the campaign's stock of rewards, every kind spread evenly over its goals.
class RewardDealer {
public:
    /// `stock` counts the goals to be paid in each currency, with "" for a chest. `reserved` of those in coins are
    /// named by outlines.
    RewardDealer(std::map<std::string, int> stock, int reserved);

    void Deal(std::vector<Goal>& goals, const Outline& outline, const Forecast& forecast);
    int ChestsDealt() { return dealt[""]; }

private:
    std::string NextCurrency();

    std::map<std::string, int> stock;
    std::map<std::string, int> dealt;
    int levelsDealt = 0;
};

}  // namespace tanwick::content
