#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tanwick {

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// An upright cylinder about its object's position, in world units whatever the object's scale and turn.
/// Line casts meet it while it is enabled.
class Collider final : public Component {
public:
    Collider(float radius, float bottom, float top, LayerMask layer = 1)
        : radius(radius), bottom(bottom), top(top), layer(layer) {}

    LayerMask Layer() const { return layer; }
    void SetRadius(float value) { radius = value; }

    /// How far along the line, from 0 to 1, it enters the shape. Nothing for a line that starts inside.
    std::optional<float> Entry(Vec3 start, Vec3 end) const;

private:
    void Awake() override;

    float radius;
    float bottom;
    float top;
    LayerMask layer;
};

/// The nearest shape on the way from `start` to `end`, or null. A shape that holds `start` is ignored.
Collider* LineCast(Vec3 start, Vec3 end, LayerMask mask = ~LayerMask{0});

}  // namespace tanwick
