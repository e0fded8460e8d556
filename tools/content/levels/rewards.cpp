/*
 * Pays a level's goals: first those that the outline names, with the coins it gives them, then the
 * others in whichever currency lags furthest behind its share of the stock. The counts of what was
 * dealt carry over from level to level, and stars grow with the number of levels dealt, so the
 * order of the calls matters.
 */
#include "content/levels/rewards.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/foundation/identity/id_to_guid_converter.h"

namespace tanwick::content {
namespace {

/// A goal in coins pays about this many minutes of income.
constexpr double kCoinMinutes = 0.15;

bool IsSame(const Goal& goal, const game::GoalInfo& info) {
    return goal.type == info.type && goal.n == info.targetValueN && goal.m == info.targetValueM &&
           game::IdToGuidConverter::GetGuid(goal.building) == info.BuildingNGuid();
}

}  // namespace

RewardDealer::RewardDealer(std::map<std::string, int> stock, int reserved) : stock(std::move(stock)) {
    // Goals named by outlines are paid without NextCurrency, so they come off what it shares out.
    this->stock["coins"] -= reserved;
}

void RewardDealer::Deal(std::vector<Goal>& goals, const Outline& outline, const Forecast& forecast) {
    for (const game::GoalInfo& named : outline.coinRewards) {
        const auto goal = std::ranges::find_if(goals, [&](const Goal& goal) { return IsSame(goal, named); });
        if (goal == goals.end()) throw std::runtime_error("a reward names a goal that the level does not have");
        goal->currency = "coins";
        goal->amount = named.reward.amount;
    }
    ++levelsDealt;
    for (int turn = 0; Goal & goal : goals) {
        if (goal.amount > 0) continue;
        // Runs through 0.8, 0.9, 1, 1.1 and 1.2 and starts over. Goals that already have an amount
        // do not move it on.
        const double variety = 0.8 + 0.1 * (turn++ % 5);
        goal.currency = NextCurrency();
        if (goal.currency == "coins")
            goal.amount = Rounded(forecast.CoinsPerMinute(goal.sector) * kCoinMinutes * variety);
        if (goal.currency == "crystals") goal.amount = Rounded((5 + goal.sector) * variety);
        if (goal.currency == "star") goal.amount = Rounded((50 + 5 * (levelsDealt + goal.sector)) * variety);
    }
}

std::string RewardDealer::NextCurrency() {
    // With stocks of 10 and 5 and nothing dealt, 0.05 against 0.1 picks the first; then 0.15
    // against 0.1 picks the second. Without the half, all would start level at 0.
    const auto furthestBehind = std::ranges::min_element(
        stock, {}, [this](const auto& kind) { return (dealt[kind.first] + 0.5) / kind.second; });
    ++dealt[furthestBehind->first];
    return furthestBehind->first;
}

}  // namespace tanwick::content
