/*
 * Plain records that hold a model file between reading and building. A file has parts, and a part
 * may hold further parts or name another file to use. The initial values stand for keys that the
 * file leaves out.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

/// The records of a model's file, as assets/models/README.md describes them.
namespace tanwick::model_file {

// Serves all four motions: spin and swing take `axis`, bob and slide take `by`, and only a swing
// uses `degrees`.
struct Movement {
    Vec3 axis{0, 1, 0};
    Vec3 by{0, 0.1f, 0};
    float degrees = 20;
    float period = 1;
    float phase = 0;

    void Fields(JsonFields& f);
};

struct Part {
    enum class Kind { Box, Roof, Cylinder, Cone, Sphere, Dome, Hex, Use, Group, Smoke };

    Kind kind = Kind::Group;
    Vec3 size{1};
    std::string use;
    std::vector<Part> parts;

    /// Of a solid or of smoke.
    std::string color;
    // When empty, the ends look like the sides, shade included; a colour of their own is not
    // shaded.
    std::string ends;
    float shade = 1;
    OrderedMap<std::string, std::string> recolor;

    int sides = 8;
    // Without a value the kind decides: 0 for a cone, which ends in a point, and 1 for the others
    // that use it.
    std::optional<Vec2> taper;
    float bevel = 0;
    Vec3 axis{0, 1, 0};

    std::vector<Vec3> at{Vec3(0)};
    Vec3 turn{0};
    Vec3 scale{1};
    int ring = 1;
    Vec3 around{0, 1, 0};
    std::string mirror;

    std::string name;
    std::optional<Movement> spin;
    std::optional<Movement> swing;
    std::optional<Movement> bob;
    std::optional<Movement> slide;

    void Fields(JsonFields& f);
};

struct File {
    std::vector<Part> parts;
    std::string tint = "#FFFFFF";
    float shadow = 0;
    float iconTurn = 0;
    float iconPitch = 28;

    void Fields(JsonFields& f);
};

}  // namespace tanwick::model_file
