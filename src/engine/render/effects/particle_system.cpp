/*
 * Draws particles without storing them: each is worked out anew in every frame from its index, its
 * age and the seed of the play. `Play` only notes the start, the length of emission and a new
 * seed, and `Draw` finds the indices that may still be alive. The random numbers in `DrawParticle`
 * must therefore be drawn in the same order in every frame, or particles would jump.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/world_frame.h"
#include "engine/scene/transform.h"

namespace tanwick {
namespace {

/// Gives each play a seed of its own, so that two chimneys do not smoke in step.
struct PlayCount {
    std::uint64_t value = 0;
};

Vec3 LevelDirection(Random& random) {
    const float angle = random.Range(0.f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), 0, std::sin(angle)};
}

// An even choice of height spreads directions evenly over the sphere. At height 0.6 the level part
// has length 0.8.
Vec3 AnyDirection(Random& random) {
    const float height = random.Range(-1.f, 1.f);
    return LevelDirection(random) * std::sqrt(1 - height * height) + Vec3(0, height, 0);
}

/// No particle gets farther from the origin than this.
float Reach(const ParticleEffect& effect) {
    const float speed = glm::length(effect.velocity) + std::abs(effect.outwardSpeed) + effect.scatterSpeed +
                        glm::length(effect.acceleration) * effect.lifetime / 2;
    return effect.radius + speed * effect.lifetime + std::max(effect.startSize, effect.endSize);
}

}  // namespace

Gradient Gradient::Fading(Color color) {
    return {{{0, color.WithAlpha(0)}, {0.1f, color}, {0.55f, color}, {1, color.WithAlpha(0)}}};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    // Needs keys in order of time. The key found is strictly later than `time`, so the division
    // below is not by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.color;
    return Lerp(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void ParticleSystem::Play() {
    if (IsEmitting()) return;
    startedAt = Time::Now();
    // Without a rate there is only the burst, and the play is over one lifetime later.
    emitsFor = effect.rate > 0 ? kEndless : 0;
    // The count fills the upper 32 bits, which leaves the lower ones for the index of a particle.
    seed = ++Global<PlayCount>().value << 32;
}

void ParticleSystem::Stop() {
    // Ends emission only; particles already out live on.
    if (IsEmitting()) emitsFor = Time::Now() - *startedAt;
}

bool ParticleSystem::IsPlaying() const {
    return startedAt && Time::Now() - *startedAt < emitsFor + effect.lifetime;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (effect.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void ParticleSystem::Draw(WorldFrame& frame) const {
    if (!IsPlaying()) return;
    if (!frame.Sees(transform().Position(), Reach(effect) * LargestScale(transform().WorldMatrix()))) return;

    const double elapsed = Time::Now() - *startedAt;
    for (int i = 0; i < effect.burst; ++i) DrawParticle(frame, i, static_cast<float>(elapsed));
    if (effect.rate <= 0) return;

    // With rate 10, lifetime 2 and 5 seconds elapsed, this gives 30 to 50, aged 2 down to 0.
    const auto oldest = static_cast<std::int64_t>(std::max(elapsed - effect.lifetime, 0.0) * effect.rate);
    const auto youngest = static_cast<std::int64_t>(std::min(elapsed, emitsFor) * effect.rate);
    for (std::int64_t i = oldest; i <= youngest; ++i) {
        // The stream is numbered after the burst, so that the two do not share random numbers.
        DrawParticle(frame, effect.burst + i, static_cast<float>(elapsed - static_cast<double>(i) / effect.rate));
    }
}

void ParticleSystem::DrawParticle(WorldFrame& frame, std::int64_t index, float age) const {
    Random random(seed + index);
    // Variation is taken off the full lifetime, which is the one `Draw` reckons with.
    const float lifetime = effect.lifetime * (1 - effect.variation * random.Value());
    if (age >= lifetime) return;

    const Vec3 outward = LevelDirection(random);
    // The root spreads particles evenly over the disc; without it they would crowd at the centre.
    const Vec3 start = outward * (effect.radius * (effect.fromRim ? 1 : std::sqrt(random.Value())));
    const Vec3 velocity = effect.velocity + outward * effect.outwardSpeed + AnyDirection(random) * effect.scatterSpeed;
    // Uses the transform as it is now, so living particles move along with the object.
    const Vec3 center = transform().TransformPoint(start + (velocity + effect.acceleration * (age / 2)) * age);

    const float progress = age / lifetime;
    const float size = Lerp(effect.startSize, effect.endSize, progress) * (1 - effect.variation * random.Value());
    const float radius = size / 2 * LargestScale(transform().WorldMatrix());
    const Color color = effect.colorOverLifetime.Evaluate(progress);
    frame.AddSpot({WorldFrame::Spot::kParticle, center, center, frame.Right() * radius, frame.Up() * radius, color,
                   color, effect.shape == ParticleEffect::Shape::Glow ? 1.f : 0.f,
                   effect.shape == ParticleEffect::Shape::Sparkle});
}

}  // namespace tanwick
