#include "engine/render/models/model_icon.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/world_frame.h"

namespace tanwick {
namespace {

constexpr float kMargin = 1.06f;

/// What the model covers to an eye that is turned by `rotation` against it.
Rect Silhouette(const Model& model, Quat rotation) {
    constexpr float kFar = std::numeric_limits<float>::max();
    Rect covered{Vec2(kFar), Vec2(-kFar)};
    for (const Model::Piece& piece : model.pieces) {
        for (const Mesh::Vertex& vertex : piece.mesh->vertices) {
            const Vec2 seen(glm::conjugate(rotation) * (piece.pivot + vertex.position));
            covered = {glm::min(covered.min, seen), glm::max(covered.max, seen)};
        }
    }
    return covered;
}

}  // namespace

void ComposeIcon(const Model& model, Vec2Int size, WorldFrame& frame) {
    // The model turns rather than the eye, so that the sun stays in the upper left.
    const Quat turn = FromEuler({0, model.iconTurn, 0});
    const Quat eye = FromEuler({model.iconPitch, 0, 0});
    const Rect covered = Silhouette(model, glm::conjugate(turn) * eye);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float height = std::max(covered.Size().y, covered.Size().x / aspect) * kMargin;
    frame.Begin({eye * Vec3(covered.Center(), 0), eye, height / 2, size, Color::Rgb(0, 0)});

    const Material material("Icon", Material::Kind::Lit, model.tint);
    for (const Model::Piece& piece : model.pieces) {
        frame.AddMesh(piece.mesh, glm::translate(glm::mat4_cast(turn), piece.pivot), material);
    }
}

}  // namespace tanwick
