#pragma once

#include <cstdint>

#include "drive/player.h"

namespace tanwick::autoplay {

/// Spends game time on random touches, wheel turns, back keys and losses of focus.
void PlayLikeAMonkey(Player& player, Seconds duration, std::uint64_t seed);

}  // namespace tanwick::autoplay
