#pragma once

#include "engine/scene/game_object.h"

namespace tanwick::game {

/// A small island under a HUD, with everything of the engine and the kit in it. The buttons "GOALS" and "Settings"
/// open a window each, and "SHOP" the bubble.
struct Showcase {
    explicit Showcase(GameObject& root);

    Ref<GameObject> bubble;
    Ref<GameObject> goals;
    Ref<GameObject> settings;
};

}  // namespace tanwick::game
