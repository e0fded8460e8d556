#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/progression/goals/goal_info.h"

namespace tanwick::content {

/// What a person decides about a level. All the rest follows from it; README.md beside the outlines explains each.
struct Outline {
    std::string name;
    std::string title;
    int seed = 0;
    int sectors = 0;
    int tiles = 0;
    int minutes = 0;
    std::vector<std::string> shape;
    std::vector<std::string> goods;
    std::vector<Color> land;
    Color rock;
    int rocketGoals = 4;

    // Each of these overrules what would be worked out.
    int goals = 0;
    int upgrades = 0;
    int dearestUpgrade = 0;
    std::vector<game::SectorInfo> lastPrices;
    std::vector<game::GoalInfo> coinRewards;

    /// How long each of the rocket's goals should take, once all is open.
    static constexpr double kRocketMinutes = 1.5;

    /// How long a sector after the first should take: the first is half of that, and the rocket comes on top.
    double SectorMinutes() const;

    void Fields(JsonFields& f);
};

/// One for each level of the chain but the first, in the chain's order.
std::vector<Outline> ReadOutlines();

}  // namespace tanwick::content
