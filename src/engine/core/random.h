#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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

/// Fills `bytes` from the operating system's source, for what must not come round again, not even under the same
/// seed and clock. Throws `std::system_error` when the source cannot give them: there is no weaker stand-in.
void FillFromSystemSource(std::span<std::byte> bytes);

}  // namespace tanwick
