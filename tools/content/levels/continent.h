#pragma once

#include <string>
#include <vector>

#include "content/levels/land.h"
#include "content/levels/recipes.h"

namespace tanwick::content {

/// A level's land with all that stands on it, and the links that are promised to have a clear line.
struct Continent {
    static constexpr const char* kMountains = "8074329322712b7dc7683fca3444bca4";

    struct Building {
        Hex hex;
        int sector = 0;
        std::string id;
        /// Only mines and factories have one.
        const Recipe* recipe = nullptr;
        /// The last of its chain, whose good is sold.
        bool sells = false;
        /// What a warehouse, a quest site or the rocket has in sight.
        std::vector<const Recipe*> takes;

        float Radius() const;
    };
    struct Link {
        Hex from;
        Hex to;
    };

    Land land;
    std::vector<Building> buildings;
    std::vector<Link> links;
    /// From a mine to a city. The tiles along it are open from the beginning.
    Link firstSale;

    /// With the tiles open up to that sector.
    bool IsClear(Link link, int sector) const;
    /// Whether a building there would leave every promised line clear.
    bool HasRoom(const Building& building) const;
    bool StartsOpen(Hex hex) const;
    /// The buildings of the sectors from `first` to `last`.
    std::vector<Building> In(int first, int last) const;
};

}  // namespace tanwick::content
