#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/models/mesh.h"

namespace tanwick {

/// How a piece moves while its model works.
struct Motion {
    enum class Kind { Spin, Swing, Bob, Slide };

    Kind kind = Kind::Spin;
    /// A direction for the two that turn; for the two that move, the whole way.
    Vec3 axis{0, 1, 0};
    /// Of a swing, to either side.
    float degrees = 0;
    float period = 1;
    /// The share of a period by which it is ahead.
    float phase = 0;
};

/// A model as its file describes it, turned into meshes. See assets/models/README.md.
struct Model {
    /// At rest no piece is turned or scaled: its mesh is only moved to the pivot.
    struct Piece {
        std::string name;
        /// Comes before its children.
        std::size_t parent = 0;
        /// In the space of the model.
        Vec3 pivot{0};
        MeshPtr mesh;
        std::vector<Motion> motions;
    };
    struct Chimney {
        std::size_t piece = 0;
        /// In the space of the model.
        Vec3 position{0};
        Color color;
        float size = 1;
    };

    /// The first is the body, which has no name, parent or motion.
    std::vector<Piece> pieces;
    std::vector<Chimney> chimneys;
    Color tint;
    float shadowRadius = 0;
    /// In degrees.
    float iconTurn = 0;
    float iconPitch = 0;
};

/// Reads assets/models/NAME.json at first use; the model then lives as long as the application. Throws, naming the
/// file and the fault.
const Model& LoadModel(std::string_view name);
bool ModelExists(std::string_view name);
/// Of all that can be loaded, in alphabetical order.
std::vector<std::string> ModelNames();

}  // namespace tanwick
