#pragma once

#include <cstdint>

namespace tanwick {

/// Random numbers that are the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The game's one source, seeded by the host. Drawing must never take from it.
    static Random& Shared();

    /// In [0, 1].
    float Value();
    /// In [min, max].
    float Range(float min, float max);
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace tanwick
