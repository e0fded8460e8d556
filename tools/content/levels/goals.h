#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/forecast.h"
#include "content/levels/outline.h"

namespace tanwick::content {

/// A row of the goal table.
struct Goal {
    game::GoalType type;
    int n = 0;
    int m = 0;
    std::string building;
    std::string target;
    std::string resource;
    std::string item;
    /// Where the player is when it comes up.
    int sector = 0;
    /// Empty for a chest.
    std::string currency;
    int amount = 0;
};

/// How many rows of each sort a level has.
struct GoalQuota {
    int goals = 0;
    int upgrades = 0;
    /// Goals that raise all buildings of a sector.
    int sweeps = 0;
};

/// The highest level that a goal has asked of each item so far in the campaign.
using ItemsAsked = std::map<std::string, int>;

/// Leads through the sectors in their order and ends with the rocket. No goal has a reward yet.
std::vector<Goal> ListGoals(const Outline& outline, const Forecast& forecast, GoalQuota quota, ItemsAsked& itemsAsked);

}  // namespace tanwick::content
