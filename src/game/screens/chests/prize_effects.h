#pragma once

#include "engine/core/math.h"

namespace tanwick {
class Clip;
class GameObject;
}  // namespace tanwick

namespace tanwick::game {

/// Lights a full-screen show with a glow, turning rays and twinkling stars. `focus` is from the middle of `parent`.
void AddStageLights(GameObject& parent, Vec2 focus);

struct SparkBurst {
    /// As shares of the clip.
    float begin = 0;
    float end = 1;
    /// The share of a whole circle that they fan out over, about straight up.
    float spread = 1;
    /// How far the nearest fly, sideways and upwards.
    Vec2 reach{0};
};

/// Sparks that fly out from the middle of `parent` while `clip` plays, and fall as they fade.
void AddSparks(GameObject& parent, Clip& clip, const SparkBurst& burst);

}  // namespace tanwick::game
