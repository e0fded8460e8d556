#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/settings/buildings_settings.h"

namespace tanwick::content {

/// How one good is made, as the settings have it. All names are readable ids.
struct Recipe {
    struct Input {
        const Recipe* recipe;
        int count;
    };

    std::string good;
    std::string building;
    /// The item that raises its price and allows the building's higher levels.
    std::string item;
    int price = 0;
    std::vector<Input> inputs;
    const game::BuildingsSettings::BuildingData* settings = nullptr;

    /// Throws for what nothing makes.
    static const Recipe& Of(std::string_view good);

    bool IsCombined() const { return inputs.size() > 1; }
    /// The buildings of one chain that ends in this good.
    int ChainSize() const;
    /// What such a chain makes with every building at that level.
    double UnitsPerMinute(int level) const;
};

}  // namespace tanwick::content
