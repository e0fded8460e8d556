/*
 * Draws repeatable numbers from a seeded 64-bit state and, apart from that, unrepeatable bytes
 * from the kernel.
 */
#include "engine/core/random.h"

#include <cerrno>
#include <system_error>

#include <sys/random.h>

#include "engine/core/context.h"

namespace tanwick {

Random& Random::Shared() {
    return Global<Random>();
}

float Random::Value() {
    constexpr std::uint32_t kLargest = (1U << 24) - 1;
    // The top 24 bits of the draw, as many as a float holds exactly. Dividing by the largest such
    // number, not by 2^24, lets 1 itself come up.
    return static_cast<float>(Next() >> 40) / static_cast<float>(kLargest);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance from INT_MIN to INT_MAX overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

void FillFromSystemSource(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t got = getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::system_error(errno, std::generic_category(), "The system's random source");
        // One call may give fewer bytes than asked for, so the loop goes on with the rest.
        bytes = bytes.subspan(static_cast<std::size_t>(got));
    }
}

}  // namespace tanwick
