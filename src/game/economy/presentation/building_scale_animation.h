#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tanwick::game {

/// A pulse of its object's size, along a curve between two scales.
class BuildingScaleAnimation final : public Component {
public:
    BuildingScaleAnimation(Seconds duration, float fromScale, float toScale, Curve curve)
        : duration(duration), fromScale(fromScale), toScale(toScale), curve(std::move(curve)) {}

    /// From the beginning, also while it runs.
    void Play() { tween.Restart(); }
    /// The pulse for `target`, which must live as long as this component.
    Tween ScaleTween(Transform& target);

private:
    void Awake() override { tween = ScaleTween(transform()).Hold(); }

    Seconds duration;
    float fromScale;
    float toScale;
    Curve curve;
    Tween tween;
};

}  // namespace tanwick::game
