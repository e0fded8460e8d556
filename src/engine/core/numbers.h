#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace tanwick {

/// Truncates towards zero and saturates; not-a-number gives 0.
inline int ToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

/// To the nearest, ties to even.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

inline int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}
inline int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
inline int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}
inline int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// Not-a-number gives 0, so that a ratio over an empty range shows as an empty bar.
inline float Clamp01(float value) {
    return value > 0.f ? std::min(value, 1.f) : 0.f;
}

/// Does not clamp `t`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

}  // namespace tanwick
