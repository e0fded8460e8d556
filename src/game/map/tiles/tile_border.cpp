/*
 * Draws the shown edges of a tile from a single model, turned into place for each direction. The
 * turns are computed once and shared by all borders; each border holds only its flags, its
 * material and a reference to the model.
 */
#include "game/map/tiles/tile_border.h"

#include <array>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/models/model.h"
#include "engine/render/world_frame.h"
#include "engine/scene/transform.h"

namespace tanwick::game {
namespace {

const std::array<Mat4, Hex::kSides> kTurns = [] {
    std::array<Mat4, Hex::kSides> turns{};
    for (int direction = 0; direction < Hex::kSides; ++direction) {
        // Steps of 60 degrees about the vertical axis: edge 2 is turned by 120.
        turns[direction] = glm::mat4_cast(FromEuler({0, 60 * direction, 0}));
    }
    return turns;
}();

}  // namespace

TileBorder::TileBorder(std::string_view modelName, Material::Kind kind)
    : model(LoadModel(modelName)), material("Edge", kind, model.tint) {}

void TileBorder::Draw(WorldFrame& frame) const {
    if (edges.none()) return;
    for (int direction = 0; direction < Hex::kSides; ++direction) {
        if (!edges[direction]) continue;
        // The turn applies first, about the tile's own centre, and the tile's world matrix after
        // it.
        frame.AddMesh(model.pieces.front().mesh, transform().WorldMatrix() * kTurns[direction], material);
    }
}

}  // namespace tanwick::game
