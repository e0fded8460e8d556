#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tanwick {

/// Four values from 0 to 1, a byte each.
using Bytes4 = std::array<std::uint8_t, 4>;

inline Bytes4 ToBytes(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The colour of a face. A tinted one is multiplied by the material's main colour.
struct Swatch {
    Color color;
    bool tinted = false;
};

/// Triangles that run clockwise seen from outside.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// The fourth byte tells whether it is tinted.
        Bytes4 color;
    };

    /// Adds a flat convex polygon, unless it has no area.
    void AddFace(std::span<const Vec3> corners, Swatch swatch);
    /// Works out the bounds and the hull, once all faces are there.
    void Finish();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// A sphere that holds it all.
    Vec3 center{0};
    float radius = 0;
    /// The mesh inside out, with the faces joined at their corners. Inflated, it shows as an outline.
    std::shared_ptr<const Mesh> hull;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace tanwick
