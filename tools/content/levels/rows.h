#pragma once

#include <vector>

#include "content/levels/goals.h"
#include "engine/core/json_value.h"
#include "game/progression/upgrades/level_upgrade_item.h"

namespace tanwick::content {

// A level's parts in the form in which the game reads them.

JsonValue MapFile(const Outline& outline, const Forecast& forecast);
JsonValue PaletteFile(const Outline& outline);
JsonValue GoalRows(const std::vector<Goal>& goals);
JsonValue UpgradeRows(const std::vector<game::LevelUpgradeItem>& upgrades);
JsonValue SectorRows(const std::vector<game::SectorInfo>& prices);

}  // namespace tanwick::content
