#pragma once

#include "engine/scene/game_object.h"
#include "game/economy/buildings/hex_building.h"

namespace tanwick::game {

/// The template for the buildings of a settings record, which must outlive them. Copy it with the container, and
/// leave the copy inactive until it has its model.
Template<BuildingBase> BuildingTemplate(const BuildingsSettings::BuildingData& data);

}  // namespace tanwick::game
