#pragma once

#include <map>
#include <string>

#include "content/levels/continent.h"

namespace tanwick::content {

/// The cards that every player has had by some point of the campaign. Chests hand out their packs in order, so those
/// of the goals and the levels alone are a lower bound.
class Collection {
public:
    Collection(int commonChests, int epicChests);

    /// What the cards pay for, but no more than the stars of so many levels surely do.
    int ItemLevel(const std::string& item) const;
    int BuildingLevel(const Recipe& recipe) const;
    /// In percent.
    int PriceBonus(const Recipe& recipe) const;
    int Bonus(const std::string& item) const;

private:
    std::map<std::string, int> cards;
    int levelsPlayed;
};

/// A map coin pays this many minutes of the cities' income, and one comes every ten seconds.
constexpr float kMapCoinAward = 0.06f;
constexpr double kMapCoinsPerMinute = 6;

/// What a steady player makes and earns on a continent once it is open up to a sector.
struct Forecast {
    const Continent& continent;
    const Collection& collection;

    /// The level to which the good's buildings have been raised.
    int Level(const Recipe& recipe, int sector) const;
    double UnitsPerMinute(const Recipe& recipe, int sector) const;
    /// From the cities alone.
    double CoinsPerMinute(int sector) const;
    /// With the map coins, whose award follows the cities' income.
    double SpendablePerMinute(int sector) const;
};

/// To two significant digits, and at least 1.
int Rounded(double amount);

}  // namespace tanwick::content
