#pragma once

#include "game/foundation/hierarchy_providers.h"

namespace tanwick::game {

/// The camera and the roots of everything that stands on the map.
WorldHierarchyProvider& BuildWorldHierarchy(GameObject& object);
/// Every canvas of the gameplay scene, with its labels, HUD, popups and windows.
UIHierarchyProvider& BuildUIHierarchy(GameObject& object);

}  // namespace tanwick::game
