#pragma once

#include <vector>

#include "engine/render/models/mesh.h"

namespace tanwick {

/// A primitive, as level rings of equally many corners from the bottom up, skinned and closed at both ends.
/// Each stands on the origin and is `size` large; `taper` is the size of its top as a share of its foot, in x and z.
struct Solid {
    static Solid Box(Vec3 size, Vec2 taper, float bevel);
    /// Its corners lie on the ellipse of `size`, and a face looks to the front.
    static Solid Prism(Vec3 size, int sides, Vec2 taper, float bevel);
    /// With a corner to the front.
    static Solid Hex(float radius, float height, Vec2 taper, float bevel);
    /// A ball lies around the origin; a dome is the upper half of one.
    static Solid Ball(Vec3 size, int sides);
    static Solid Dome(Vec3 size, int sides);

    void AddTo(Mesh& mesh, const Mat4& placement, Swatch sides, Swatch ends) const;

    std::vector<std::vector<Vec3>> rings;
};

}  // namespace tanwick
