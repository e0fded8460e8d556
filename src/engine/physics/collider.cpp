/*
 * Finds where a line first enters upright cylinders. Colliders list themselves on waking, and a
 * line cast asks those that are enabled and on a wanted layer for their entry and keeps the
 * smallest. An entry is the overlap of two spans along the line, one within the circle seen from
 * above and one within the heights.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/transform.h"

namespace tanwick {
namespace {

struct Colliders {
    std::vector<Ref<Collider>> all;
};

/// A stretch of a line; empty when it leaves before it enters.
struct Span {
    float enter = -INFINITY;
    float leave = INFINITY;
};

constexpr Span kNowhere{INFINITY, -INFINITY};

// Solves a quadratic for the crossings. From (-5, 0) with step (10, 0) and radius 1, the
// discriminant is 2500 - 2400 = 100, and the span runs from 0.4 to 0.6.
Span WithinCircle(Vec2 start, Vec2 step, float radius) {
    const float a = glm::dot(step, step);
    const float b = glm::dot(start, step);
    const float c = glm::dot(start, start) - radius * radius;
    // Seen from above, an upright line is a point: wholly inside or wholly outside.
    if (a == 0) return c <= 0 ? Span{} : kNowhere;
    const float discriminant = b * b - a * c;
    if (discriminant < 0) return kNowhere;
    return {(-b - std::sqrt(discriminant)) / a, (-b + std::sqrt(discriminant)) / a};
}

Span WithinHeights(float start, float step, float bottom, float top) {
    if (step == 0) return start >= bottom && start <= top ? Span{} : kNowhere;
    const float atBottom = (bottom - start) / step;
    const float atTop = (top - start) / step;
    return {std::min(atBottom, atTop), std::max(atBottom, atTop)};
}

}  // namespace

std::optional<float> Collider::Entry(Vec3 start, Vec3 end) const {
    const Vec3 from = start - transform().Position();
    const Vec3 step = end - start;
    const Span circle = WithinCircle({from.x, from.z}, {step.x, step.z}, radius);
    const Span heights = WithinHeights(from.y, step.y, bottom, top);
    const float enter = std::max(circle.enter, heights.enter);
    // An entry at or before 0 means that the line starts inside or past the shape.
    if (enter <= 0 || enter > 1 || enter > std::min(circle.leave, heights.leave)) return std::nullopt;
    return enter;
}

void Collider::Awake() {
    auto& all = Global<Colliders>().all;
    // Ended colliders are cleared out only when the list would have to grow; until then `LineCast`
    // skips them.
    if (all.size() == all.capacity()) std::erase_if(all, [](const Ref<Collider>& collider) { return !collider; });
    all.emplace_back(this);
}

Collider* LineCast(Vec3 start, Vec3 end, LayerMask mask) {
    Collider* nearest = nullptr;
    float nearestEntry = INFINITY;
    for (const Ref<Collider>& collider : Global<Colliders>().all) {
        if (!collider || !collider->IsActiveAndEnabled() || (collider->Layer() & mask) == 0) continue;
        if (const auto entry = collider->Entry(start, end); entry && *entry < nearestEntry) {
            nearestEntry = *entry;
            nearest = collider.Get();
        }
    }
    return nearest;
}

}  // namespace tanwick
