#pragma once

#include "engine/core/time.h"

namespace tanwick {
class Container;
class GameObject;
}  // namespace tanwick

namespace tanwick::game {

class CutSceneController;

/// How long the view takes to return from the intro to the game's camera.
inline constexpr Seconds kIntroCameraBlend = 2s;

/// The intro, laid out over the level that `scene` has composed: the rocket flies in over green land and comes down
/// on its pad, and the snow falls. Meanwhile the interface is hidden and nothing takes a touch.
CutSceneController& BuildIntro(GameObject& object, Container& scene);

}  // namespace tanwick::game
