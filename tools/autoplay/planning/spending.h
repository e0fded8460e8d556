#pragma once

#include <optional>
#include <string>

#include "game/map/hex/hex.h"

namespace tanwick::autoplay {

struct Purchase {
    enum class Kind { Tile, Sector, BuildingLevel, LevelUpgrade };

    Kind kind;
    int price = 0;
    game::Hex hex{};
    /// How dear it feels, as a share of its price: the less, the sooner it is bought.
    float weight = 1;

    std::string Describe() const;
};

/// What the coins should go into next, whether or not there are enough yet. None while a goal wants them kept.
std::optional<Purchase> NextPurchase();

}  // namespace tanwick::autoplay
