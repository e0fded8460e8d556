/*
 * Drives an object's scale with a tween that runs evenly from 0 to 1, so the curve alone shapes
 * the pulse.
 */
#include "game/economy/presentation/building_scale_animation.h"

#include "engine/scene/transform.h"

namespace tanwick::game {

Tween BuildingScaleAnimation::ScaleTween(Transform& target) {
    const auto apply = [this, &target](float value) {
        target.SetLocalScale(Lerp(fromScale, toScale, curve.Evaluate(value)));
    };
    return TweenValue(*this, 0, 1, duration, apply).SetEase(Ease::Linear);
}

}  // namespace tanwick::game
