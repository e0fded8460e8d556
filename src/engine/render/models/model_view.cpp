/*
 * Puts a loaded model into the scene as a tree of objects and moves its pieces while it works.
 * AddModel makes one renderer per piece, in the model's order, so the same index finds a piece and
 * its renderer. Update adds up the time worked and sets each moving piece from that total.
 * Enabling and disabling the view also starts and stops its chimneys.
 */
#include "engine/render/models/model_view.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model.h"
#include "engine/scene/game_object.h"

namespace tanwick {
namespace {

ParticleEffect Smoke(Color color) {
    return {.rate = 2.6f,
            .lifetime = 1.9f,
            .velocity = {0.04f, 0.42f, 0},
            .scatterSpeed = 0.05f,
            .acceleration = {0.12f, 0, 0},
            .startSize = 0.12f,
            .endSize = 0.4f,
            .colorOverLifetime = Gradient::Fading(color.WithAlpha(0.8f))};
}

// Pivots are in model space, and since no piece is turned at rest, a difference is enough: 3 high
// under a parent at 2 gives 1. The body is its own parent and gets zero.
Vec3 RestPosition(const Model& model, const Model::Piece& piece) {
    return piece.pivot - model.pieces[piece.parent].pivot;
}

// Works out the whole pose from the rest position and the total time, so errors do not build up
// from frame to frame.
void Pose(Transform& transform, Vec3 position, const std::vector<Motion>& motions, double seconds) {
    Quat rotation(1, 0, 0, 0);
    for (const Motion& motion : motions) {
        // The share of the current round: 3 seconds at period 2 and phase 0.25 make 1.75, so 0.75.
        // There a swing is fully to its negative side, a bob halfway and a slide at three
        // quarters.
        const double cycle = std::fmod(seconds / motion.period + motion.phase, 1.0);
        const auto angle = static_cast<float>(cycle * 2 * std::numbers::pi);
        switch (motion.kind) {
            case Motion::Kind::Spin: rotation *= glm::angleAxis(angle, motion.axis); break;
            case Motion::Kind::Swing:
                rotation *= glm::angleAxis(glm::radians(motion.degrees) * std::sin(angle), motion.axis);
                break;
            // Goes from rest to the full way at half a period and back.
            case Motion::Kind::Bob: position += motion.axis * ((1 - std::cos(angle)) / 2); break;
            // Jumps back to the start when a round is over.
            case Motion::Kind::Slide: position += motion.axis * static_cast<float>(cycle); break;
        }
    }
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
}

}  // namespace

void ModelView::SetMaterial(const MaterialPtr& material) {
    for (const Ref<MeshRenderer>& piece : pieces) {
        if (piece) piece->SetMaterials({material});
    }
}

void ModelView::OnEnable() {
    for (const Ref<ParticleSystem>& chimney : chimneys) {
        if (chimney) chimney->Play();
    }
}

void ModelView::OnDisable() {
    for (const Ref<ParticleSystem>& chimney : chimneys) {
        if (chimney) chimney->Stop();
    }
}

void ModelView::Update() {
    // Grows only here, so a view that is switched off resumes where it stopped.
    secondsWorked += Time::Delta();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Model::Piece& piece = model->pieces[i];
        // Pieces without motion are not touched, and those whose renderer is gone are skipped.
        if (piece.motions.empty() || !pieces[i]) continue;
        Pose(pieces[i]->transform(), RestPosition(*model, piece), piece.motions, secondsWorked);
    }
}

ModelView& AddModel(GameObject& parent, std::string_view name, MaterialPtr material) {
    const Model& model = LoadModel(name);
    // One material is shared by all the pieces.
    if (!material) material = Material::Make(std::string(name), Material::Kind::Lit, model.tint);

    GameObject& body = parent.AddChild(std::string(name), false);
    auto& view = body.AddComponent<ModelView>();
    view.model = &model;
    // Switched off before the body is made active at the end, so that the view does not start out
    // working.
    view.SetWorking(false);
    for (const Model::Piece& piece : model.pieces) {
        // The first piece uses the body itself. Parents come before their children in the model,
        // so the parent's renderer is already in the list.
        GameObject& object = view.pieces.empty() ? body : view.pieces[piece.parent]->gameObject().AddChild(piece.name);
        object.transform().SetLocalPosition(RestPosition(model, piece));
        view.pieces.emplace_back(object.AddComponent<MeshRenderer>(piece.mesh, material));
        // Applies the phase at once, so the first Update does not make the piece jump: a swing
        // with phase 0.25 begins fully to one side.
        if (!piece.motions.empty()) Pose(object.transform(), RestPosition(model, piece), piece.motions, 0);
    }
    for (const Model::Chimney& chimney : model.chimneys) {
        GameObject& object = view.pieces[chimney.piece]->gameObject().AddChild("Smoke");
        // From model space to that of the piece, so the smoke follows its motion.
        object.transform().SetLocalPosition(chimney.position - model.pieces[chimney.piece].pivot);
        object.transform().SetLocalScale(chimney.size);
        view.chimneys.emplace_back(object.AddComponent<ParticleSystem>(Smoke(chimney.color)));
    }
    if (model.shadowRadius > 0) body.AddComponent<BlobShadow>(model.shadowRadius);
    body.SetActive(true);
    return view;
}

}  // namespace tanwick
