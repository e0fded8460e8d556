/*
 * Holds the points, width and colours of a line that is drawn while enabled. The points are in
 * world space, and whoever owns the line sets them all at once or one by one.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace tanwick {

/// A line with round ends through points of the world; its object's transform does not move it.
class LineRenderer : public Drawable {
public:
    explicit LineRenderer(float width = 0.1f, Color color = {}) : width(width), startColor(color), endColor(color) {}

    const std::vector<Vec3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the world's origin, so set them before the next draw.
    void SetPositionCount(int count) { positions.resize(count, Vec3(0)); }
    // Throws for an index past the end; it does not add points.
    void SetPosition(int index, Vec3 point) { positions.at(index) = point; }

    float Width() const { return width; }
    Color EndColor() const { return endColor; }
    void SetColor(Color color) { startColor = endColor = color; }

    void Draw(WorldFrame& frame) const override;

private:
    std::vector<Vec3> positions;
    float width;
    Color startColor;
    Color endColor;
};

}  // namespace tanwick
