/*
 * Prepares the rocket's effects and its launch clip while the template is built, so that launching
 * only has to play the returned animation. Light steam is handed to the connection view, while a
 * denser cloud and the flame are started by the clip. The clip keeps references to the ship's
 * transform and to both of these particle systems, so they must live as long as it does.
 */
#include "game/economy/rocket/rocket_launch.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/models/model_view.h"
#include "game/economy/presentation/building_shell.h"
#include "game/economy/presentation/building_views.h"

namespace tanwick::game {
namespace {

constexpr Color kSteamColor = Color::Rgb(0xFFFFFF, 0.85f);
/// Far enough to be out of sight before the level fades.
constexpr float kFlightHeight = 18;

/// Rolls away over the ground.
ParticleEffect Steam(float rate, float speed, float endSize) {
    // Puffs grow to three times their first size: an `endSize` of 0.9 starts at 0.3.
    return {.rate = rate,
            .lifetime = 1.2f,
            .radius = 0.25f,
            .fromRim = true,
            .velocity = {0, 0.25f, 0},
            .outwardSpeed = speed,
            .startSize = endSize / 3,
            .endSize = endSize,
            .colorOverLifetime = Gradient::Fading(kSteamColor)};
}

}  // namespace

ParticleEffect RocketFlame() {
    return {.rate = 120,
            .lifetime = 0.45f,
            .radius = 0.1f,
            .velocity = {0, -4.5f, 0},
            .scatterSpeed = 0.3f,
            .startSize = 0.42f,
            .endSize = 0.08f,
            .colorOverLifetime = {{{0, Color::Rgb(0xFFF8EA)},
                                   {0.2f, Color::Rgb(0xFFC92E)},
                                   {0.6f, Color::Rgb(0xFF9A2E)},
                                   {1, Color::Rgb(0xF0503C, 0)}}}};
}

Animation& AddRocketLaunch(const BuildingShell& shell, ModelView& model) {
    GameObject* ship = model.gameObject().Find("ship");
    // A model without the piece fails here, while the template is built, and not at launch.
    if (!ship) throw std::runtime_error("The rocket's model has no piece named \"ship\"");

    GameObject& vents = shell.look.AddChild("Vents");
    vents.transform().SetLocalPosition({0, 0.25f, 0});
    shell.connectableView.connectedParticles.emplace_back(vents.AddComponent<ParticleSystem>(Steam(5, 0.35f, 0.3f)));
    auto& cloud = vents.AddComponent<ParticleSystem>(Steam(45, 1.3f, 0.9f));
    auto& flame = ship->AddComponent<ParticleSystem>(RocketFlame());

    // The resting position is copied once and every frame is computed from it, so the offsets
    // never add up.
    const auto fly = [&transform = ship->transform(), rest = ship->transform().LocalPosition()](float time) {
        // Cubic easing makes the start slow: at time 0.5 the climb is 0.125 * 18 = 2.25.
        const float climb = Evaluate(Ease::InCubic, time) * kFlightHeight;
        // The shaking shrinks as the flight goes on, from at most 0.025 to nothing at time 1.
        const float tremble = std::sin(time * 150) * 0.025f * (1 - time);
        transform.SetLocalPosition(rest + Vec3(tremble, climb, 0));
    };
    Clip clip(2.2s);
    clip.Track({}, fly).At(0, [&cloud] { cloud.Play(); }).At(0.1f, [&flame] { flame.Play(); });
    // Only the ground cloud is stopped; the flame goes on with the ship.
    clip.At(0.6f, [&cloud] { cloud.Stop(); });
    return shell.look.AddChild("Rocket Launch").AddComponent<Animation>(std::move(clip));
}

}  // namespace tanwick::game
