#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace tanwick {

/// Colours along 0..1, blended between keys that are in order of time. Without keys it is white.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
        bool operator==(const Key&) const = default;
    };

    /// Appears quickly, stays, and fades away.
    static Gradient Fading(Color color);

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    std::vector<Key> keys;
};

/// What a particle system emits. Lengths are in the space of its object, times in game seconds.
struct ParticleEffect {
    enum class Shape { Disc, Glow, Sparkle };

    /// Particles a second until it is stopped; with 0 the effect is one burst.
    float rate = 0;
    /// Particles at the moment of `Play`.
    int burst = 0;
    float lifetime = 1;
    /// Whether enabling the component plays it.
    bool playOnEnable = false;

    /// Particles start on a level disc of this radius, or only on its rim.
    float radius = 0;
    bool fromRim = false;
    Vec3 velocity{0, 1, 0};
    /// Added to the velocity: level and away from the centre, and in any direction.
    float outwardSpeed = 0;
    float scatterSpeed = 0;
    Vec3 acceleration{0};

    Shape shape = Shape::Disc;
    /// Diameters.
    float startSize = 0.2f;
    float endSize = 0.2f;
    /// The share by which a particle's size and lifetime may fall short.
    float variation = 0.3f;
    Gradient colorOverLifetime = Gradient::Fading({});
};

/// Particles that move with their object. Each is worked out from the clock when it is drawn, so nothing is
/// simulated and the game's random numbers are left alone. Disabling clears it.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleEffect effect) : effect(std::move(effect)) {}

    void SetColorOverLifetime(Gradient gradient) { effect.colorOverLifetime = std::move(gradient); }

    /// Starts anew; a stream that is flowing just goes on.
    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop();
    /// Stops, and removes what is in the air.
    void Clear() { startedAt.reset(); }
    /// True while it emits or particles may still be in the air.
    bool IsPlaying() const;
    bool IsEmitting() const { return startedAt && emitsFor == kEndless; }

    void OnEnable() override;
    void OnDisable() override;
    void Draw(WorldFrame& frame) const override;

private:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    void DrawParticle(WorldFrame& frame, std::int64_t index, float age) const;

    ParticleEffect effect;
    std::optional<double> startedAt;
    double emitsFor = 0;
    std::uint64_t seed = 0;
};

}  // namespace tanwick
