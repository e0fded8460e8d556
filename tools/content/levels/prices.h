#pragma once

#include <vector>

#include "content/levels/forecast.h"
#include "content/levels/outline.h"
#include "game/progression/upgrades/level_upgrade_item.h"

namespace tanwick::content {

/// Each sector costs a part of what the ones before it earn in the time that it should take.
std::vector<game::SectorInfo> PriceSectors(const Outline& outline, const Forecast& forecast);

/// Upgrades come in sets of three for speed and one for trade.
constexpr int kUpgradesInSet = 4;

/// In the order of their prices, spread evenly over the sectors, each for a good that is made by then. They take what
/// the sectors' prices leave of the coins that a sector should cost.
std::vector<game::LevelUpgradeItem> ListUpgrades(const Outline& outline, const Forecast& forecast,
                                                 const std::vector<game::SectorInfo>& prices, int count);

}  // namespace tanwick::content
