/*
 * Maps progress to eased progress by a formula for each `Ease`, and time to a value by cubic
 * interpolation between the keys of a `Curve`. Both settle the ends before any formula runs, so
 * the formulas only see the inside of the range.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tanwick {
namespace {

constexpr float kOvershoot = 1.70158f;

// Dips below 0 before it rises: with `kOvershoot` the lowest point is about -0.1, near t = 0.42.
float InBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float OutBounce(float t) {
    const auto arc = [t](float middle, float floor) {
        // The factor is 2.75 squared, so neighbouring arcs meet at 1: at t = 1 / 2.75 the first
        // gives 1 and the second 0.25 + 0.75.
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends matter where a formula misses them: out-expo would give only about 0.999 at 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutQuart: return 1 - rest * rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::OutCirc: return std::sqrt(1 - rest * rest);
        case Ease::InBack: return InBack(t, kOvershoot);
        case Ease::OutBack: return 1 - InBack(rest, kOvershoot);
        case Ease::InOutBack:
            return t < 0.5f ? InBack(2 * t, kOvershoot * 1.525f) / 2 : 1 - InBack(2 * rest, kOvershoot * 1.525f) / 2;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;

    // Finds the first key later than `time`. The two checks above keep `next` between 1 and the
    // last index, so both neighbours exist.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    const Key from = keys[next - 1];
    const Key to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // When both slopes equal the chord, as with two keys, the terms add up to a straight line.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

// The harmonic mean of the two neighbouring chords, and level at a peak, keeps the line within its keys.
float Curve::SlopeAt(std::size_t index) const {
    const auto chord = [this](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (index == 0) return chord(0);
    if (index + 1 == keys.size()) return chord(index - 1);
    const float before = chord(index - 1);
    const float after = chord(index);
    // Chords of 1 and 3 give a slope of 1.5, and chords of 1 and -2 give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace tanwick
