#pragma once

#include <initializer_list>
#include <vector>

namespace tanwick {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InOutSine,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// The progress at `t` from 0 to 1. The back eases leave that range on the way.
float Evaluate(Ease ease, float t);

/// A smooth line through keys that never swings beyond them: `Curve{{0, 0}, {0.6f, 1.1f}, {1, 1}}`.
/// Two keys give a straight line, and none the line from (0, 0) to (1, 1). Outside its keys it is level.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() : Curve({{0, 0}, {1, 1}}) {}
    /// In rising order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};

}  // namespace tanwick
