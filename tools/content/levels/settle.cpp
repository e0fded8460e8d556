/*
 * Places a level's buildings sector by sector, together with the links that must stay possible
 * between them. For each sector TakeGoods picks goods from the outline, and SettleSector tries
 * layouts until one has room for everything. A Settler makes a single try on its own copy, so a
 * failed one leaves nothing behind except the numbers it drew, and those make the next try turn
 * out differently. The result is the ground for the next sector, whose buildings may link to
 * cities and producers that already stand.
 */
#include "content/levels/settle.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/random.h"

namespace tanwick::content {
namespace {

using Building = Continent::Building;
using Goods = std::vector<const Recipe*>;

/// In hexes. Both ends of such a link fit on the screen.
constexpr int kLongestLink = 4;
constexpr int kAttempts = 400;
/// So many attempts try to do with the cities there are.
constexpr int kAttemptsWithoutCity = 30;
constexpr int kTilesPerProducer = 4;
constexpr int kTilesPerMountain = 10;

/// One attempt at one sector, on a copy of the continent. Every step answers whether it found room.
class Settler {
public:
    // `tiles` reads the member, since the parameter has been moved from by then. That works
    // because `continent` is declared before `tiles` and so is initialised first.
    Settler(Continent continent, int sector, Random& random)
        : continent(std::move(continent)),
          sector(sector),
          tiles(TilesOf(this->continent.land, sector)),
          random(random) {}

    bool AddCity() {
        return Add({.id = "city"}, [](Hex) { return 0.f; }).has_value();
    }

    /// Works backwards from a city to the mines.
    bool AddChain(const Recipe& recipe) {
        // The seller comes first, near the closest city in reach; its suppliers are then placed
        // around it.
        const auto hex = Add({.id = recipe.building, .recipe = &recipe, .sells = true},
                             [&](Hex hex) { return CityFrom(hex) ? Appeal(hex, *CityFrom(hex)) : kUnfit; });
        if (!hex) return false;
        continent.links.push_back({*hex, *CityFrom(*hex)});
        // If a supplier finds no room, the buildings and links made so far stay in this copy. The
        // caller has to drop the whole Settler then, as SettleSector does.
        return AddSuppliers(recipe, *hex);
    }

    /// A building that is fed with `count` different goods, the dearest in sight. A warehouse passes them on to a city.
    bool AddTaker(const std::string& id, int count) {
        const bool forwards = id == "warehouse";
        const auto hex = Add({.id = id}, [&](Hex hex) {
            // All fitting tiles count the same, so chance and elbow room choose among them. A
            // warehouse needs producers that sell to a city themselves, and a city in its own
            // reach.
            return std::ssize(SourcesOf(hex, forwards)) >= count && (!forwards || CityFrom(hex)) ? 0.f : kUnfit;
        });
        if (!hex) return false;
        std::vector<Building> sources = SourcesOf(*hex, forwards);
        // The list has the dearest first, so the cut drops the cheaper goods.
        sources.resize(count);
        for (const Building& source : sources) {
            continent.links.push_back({source.hex, *hex});
            // The taker is still the last building, as Add has just put it there. Nothing may be
            // added before this loop is done.
            continent.buildings.back().takes.push_back(source.recipe);
        }
        if (forwards) continent.links.push_back({*hex, *CityFrom(*hex)});
        return true;
    }

    // Takes the first mine in the list that is close enough to a city, a mine being a producer
    // without inputs. The chains have to stand already. Its link counts when SourcesOf later looks
    // for links to spare.
    bool ChooseFirstSale() {
        for (const Building& mine : continent.buildings) {
            if (!mine.recipe || !mine.recipe->inputs.empty()) continue;
            const auto city = CityFrom(mine.hex);
            // The city is the nearest in reach, so if it is too far away, no other will do.
            if (!city || city->Distance(mine.hex) > 2) continue;
            continent.firstSale = {mine.hex, *city};
            continent.links.push_back(continent.firstSale);
            return true;
        }
        return false;
    }

    /// In ranges, where they shut all but the promised lines.
    void AddMountains() {
        const auto besideMountains = [&](Hex hex) {
            const bool joins = std::ranges::any_of(continent.buildings, [&](const Building& b) {
                return b.id == Continent::kMountains && b.hex.Distance(hex) == 1;
            });
            // Add takes 2 points back for the mountain as a neighbour. The 1 that is left draws
            // mountains together, though chance, worth up to 2, can still outweigh it.
            return joins ? 3.f : 0.f;
        };
        // A sector of 34 tiles gets 3 tries and one of 9 gets none. A mountain that finds no room
        // is left out without failing the attempt.
        for (auto left = std::ssize(tiles) / kTilesPerMountain; left > 0; --left) {
            Add({.id = Continent::kMountains}, besideMountains);
        }
    }

    Continent continent;

private:
    static constexpr float kUnfit = -1000;

    /// On the free tile that `appeal` likes best, give or take chance and elbow room.
    template <class Rate>
    std::optional<Hex> Add(Building building, Rate appeal) {
        building.sector = sector;
        std::optional<Hex> best;
        // The bar lies at -500. An unfit tile stays near -1000 even with the best of luck, while a
        // fitting one loses only 2 for each neighbour, so `best` stays empty just when no tile
        // will do.
        float bestScore = kUnfit / 2;
        for (const Hex hex : tiles) {
            building.hex = hex;
            if (!continent.HasRoom(building)) continue;
            const auto neighbours =
                std::ranges::count(continent.buildings, 1, [hex](const Building& b) { return b.hex.Distance(hex); });
            const float chance = random.Value();
            const float score = appeal(hex) + 2 * chance - 2 * static_cast<float>(neighbours);
            if (score <= bestScore) continue;
            bestScore = score;
            best = hex;
        }
        if (best) {
            building.hex = *best;
            continent.buildings.push_back(std::move(building));
        }
        return best;
    }

    bool AddSuppliers(const Recipe& recipe, Hex factory) {
        // Goes depth first: an input's building is placed and linked, then its own suppliers,
        // before the next input has its turn. The first failure stops it, and a mine, having no
        // inputs, succeeds at once.
        return std::ranges::all_of(recipe.inputs, [&](const Recipe::Input& input) {
            const auto hex = Add({.id = input.recipe->building, .recipe = input.recipe},
                                 [&](Hex hex) { return Reaches(hex, factory) ? Appeal(hex, factory) : kUnfit; });
            if (!hex) return false;
            continent.links.push_back({*hex, factory});
            return AddSuppliers(*input.recipe, *hex);
        });
    }

    // Two hexes are best and give 0. A distance of 1 or 3 gives -0.5 and 4 gives -1, little enough
    // for chance to overrule.
    static float Appeal(Hex from, Hex to) { return -0.5f * static_cast<float>(std::abs(from.Distance(to) - 2)); }

    bool Reaches(Hex from, Hex to) const {
        return from != to && from.Distance(to) <= kLongestLink && continent.IsClear({from, to}, sector);
    }

    // Empty when no city is in reach. Of two equally near, the one earlier in the list stays,
    // since a later one has to be strictly nearer.
    std::optional<Hex> CityFrom(Hex hex) const {
        std::optional<Hex> nearest;
        for (const Building& city : continent.buildings) {
            if (city.id != "city" || !Reaches(hex, city.hex)) continue;
            if (!nearest || hex.Distance(city.hex) < hex.Distance(*nearest)) nearest = city.hex;
        }
        return nearest;
    }

    /// One producer with a link to spare for each good in sight, the dearest first.
    std::vector<Building> SourcesOf(Hex hex, bool onlySellers) const {
        std::vector<Building> sources;
        for (const Building& b : continent.buildings) {
            if (!b.recipe || (onlySellers && !b.sells) || !Reaches(b.hex, hex)) continue;
            const auto used = std::ranges::count(continent.links, b.hex, &Continent::Link::from);
            // Comparing pointers is enough, as Recipe::Of keeps one object for each good. A
            // producer without a spare link is passed over and does not keep out a later one of
            // the same good.
            const bool isNew = std::ranges::count(sources, b.recipe, &Building::recipe) == 0;
            if (isNew && used < b.recipe->settings->maxOutTransfersCount) sources.push_back(b);
        }
        // The good's id settles equal prices, so the order does not depend on where the producers
        // stand in the list.
        std::ranges::sort(sources, {}, [](const Building& b) { return std::pair(-b.recipe->price, b.recipe->good); });
        return sources;
    }

    int sector;
    std::vector<Hex> tiles;
    Random& random;
};

/// As many of the outline's goods as fit, going round its list from `next`.
Goods TakeGoods(const Outline& outline, int tiles, std::size_t& next) {
    Goods goods;
    // Twenty tiles have room for 5 buildings. Chains of 3 and 2 use that up, and the next good
    // takes `room` below zero; it is left for the next sector, because `next` has not moved past
    // it.
    for (int room = std::min(tiles / kTilesPerProducer, 6);; ++next) {
        const Recipe& recipe = Recipe::Of(outline.goods[next % outline.goods.size()]);
        room -= recipe.ChainSize();
        // The first good is taken even if its chain is too long, or it would hold up the list for
        // good.
        if (room < 0 && !goods.empty()) return goods;
        goods.push_back(&recipe);
    }
}

Continent SettleSector(const Continent& before, const Outline& outline, int sector, const Goods& goods,
                       Random& random) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Settler settler(before, sector, random);
        // Sector 1 is odd, so a city stands before the first chain looks for one.
        const bool hasCity = sector % 2 == 1 || attempt >= kAttemptsWithoutCity;
        if (hasCity && !settler.AddCity()) continue;
        // Chains need a city in reach, and the first sale and the takers below need the chains, so
        // this order has to stay.
        if (!std::ranges::all_of(goods, [&](const Recipe* good) { return settler.AddChain(*good); })) continue;
        if (sector == 1 && !settler.ChooseFirstSale()) continue;
        if (sector % 3 == 2 && !settler.AddTaker("warehouse", 1)) continue;
        // Quests go to sectors 3, 6 and so on, but in the last sector the rocket takes their
        // place. With five sectors, the fifth gets both a warehouse and the rocket.
        if (sector % 3 == 0 && sector < outline.sectors && !settler.AddTaker("quest", 2)) continue;
        if (sector == outline.sectors && !settler.AddTaker("rocket", outline.rocketGoals)) continue;
        // Last, so that mountains take only tiles that the other buildings have left.
        settler.AddMountains();
        return std::move(settler.continent);
    }
    throw std::runtime_error("sector " + std::to_string(sector) + " is too cramped; try another seed");
}

}  // namespace

Continent Settle(const Outline& outline) {
    Continent continent{MakeLand(outline)};
    Random random(outline.seed);
    std::size_t nextGood = 0;
    for (int sector = 1; sector <= outline.sectors; ++sector) {
        const Goods goods = TakeGoods(outline, static_cast<int>(TilesOf(continent.land, sector).size()), nextGood);
        continent = SettleSector(continent, outline, sector, goods, random);
    }
    // `nextGood` runs on across the sectors and reaches the list's size once every good has been
    // placed. Below that, it points at the first good left over.
    if (nextGood < outline.goods.size()) throw std::runtime_error("there is no room for " + outline.goods[nextGood]);
    return continent;
}

}  // namespace tanwick::content
