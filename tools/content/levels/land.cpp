/*
 * Turns a drawing made of letters into hex tiles with numbered sectors. The drawing is enlarged
 * until it covers enough tiles, pieces cut off from the start are dropped, and the rest is divided
 * into regions of similar size. The regions are then numbered outwards from the start, each
 * touching land already numbered. One growing step serves both to find the connected land and to
 * form the regions.
 */
#include "content/levels/land.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/random.h"

namespace tanwick::content {
namespace {

using Region = std::vector<Hex>;
using HexSet = std::unordered_set<Hex>;

/// A letter of the drawing is this much higher than wide.
constexpr float kLetterAspect = 1.8f;
constexpr int kDivisionsTried = 40;
constexpr int kSettlingRounds = 5;

/// The tiles under the drawing when a letter is that wide, the one nearest to the 'S' first.
Region Trace(const std::vector<std::string>& shape, float letter) {
    Region tiles;
    Region start;
    const int rows = static_cast<int>(shape.size());
    for (int r = 0;; ++r) {
        // Row 0 of the hexes lies on the drawing's last line, so the land is read from the bottom
        // up.
        const int row = rows - 1 - static_cast<int>((GroundPoint({0, r}).y + 0.75f) / (letter * kLetterAspect));
        if (row < 0) break;
        // Starting at -r / 2 keeps x at 0 or 0.866 in every row, never negative, which the
        // unsigned column relies on.
        for (int q = -r / 2;; ++q) {
            const auto column = static_cast<std::size_t>((GroundPoint({q, r}).x + 0.4f) / letter);
            if (column >= shape[row].size()) break;
            if (shape[row][column] == '#') tiles.emplace_back(q, r);
            if (shape[row][column] == 'S') start.emplace_back(q, r);
        }
    }
    // The front tile is where MakeLand starts growing and what marks the first sector.
    tiles.insert(tiles.begin(), start.begin(), start.end());
    return tiles;
}

/// Lets the regions take the free tiles around them, one each in turn.
std::vector<Region> Grow(const Region& tiles, const Region& seeds) {
    // Tiles are only looked up and erased here, never iterated, so the set's order cannot affect
    // the result. Tiles that no seed can reach end up in no region.
    HexSet free(tiles.begin(), tiles.end());
    std::vector<Region> regions;
    for (const Hex seed : seeds) {
        free.erase(seed);
        regions.push_back({seed});
    }
    const auto takeOne = [&free](Region& region) {
        for (const Hex hex : region) {
            for (const Hex next : hex.Neighbours()) {
                if (free.erase(next) == 0) continue;
                // Growing the vector may invalidate the loop over it, so the function has to
                // return right after.
                region.push_back(next);
                return true;
            }
        }
        return false;
    };
    for (bool grew = true; grew;) {
        grew = false;
        // The |= does not short-circuit, so every region gets its turn even after another has
        // grown.
        for (Region& region : regions) grew |= takeOne(region);
    }
    return regions;
}

Hex Middle(const Region& region) {
    Vec2 sum(0);
    for (const Hex hex : region) sum += GroundPoint(hex);
    const Vec2 mean = sum / static_cast<float>(region.size());
    // Picks a tile of the region itself, since the mean of a bent region may lie outside it. The
    // region must not be empty.
    return std::ranges::min(region, {}, [mean](Hex hex) { return glm::distance(GroundPoint(hex), mean); });
}

/// The most even of many divisions into round regions.
std::vector<Region> Divide(const Region& tiles, int count, Random& random) {
    std::vector<Region> best;
    std::size_t bestSpread = std::numeric_limits<std::size_t>::max();
    for (int attempt = 0; attempt < kDivisionsTried; ++attempt) {
        Region seeds;
        // Ends only if there are at least `count` different tiles.
        while (std::ssize(seeds) < count) {
            const Hex seed = tiles[random.Range(0, static_cast<int>(tiles.size()))];
            if (std::ranges::find(seeds, seed) == seeds.end()) seeds.push_back(seed);
        }
        for (int round = 0; round < kSettlingRounds; ++round) {
            // Regions share no tiles, so the new seeds stay distinct. Moving each seed to its
            // region's middle and growing again makes the regions rounder.
            std::ranges::transform(Grow(tiles, seeds), seeds.begin(), Middle);
        }
        const std::vector<Region> regions = Grow(tiles, seeds);
        const auto [least, most] = std::ranges::minmax_element(regions, {}, &Region::size);
        // The spread is the largest size less the smallest; among equals the first division is
        // kept.
        if (const std::size_t spread = most->size() - least->size(); spread < bestSpread) {
            bestSpread = spread;
            best = regions;
        }
    }
    return best;
}

bool Touches(const Region& region, const Land& land) {
    return std::ranges::any_of(region, [&](Hex hex) {
        return std::ranges::any_of(hex.Neighbours(), [&](Hex next) { return land.Find(next) != nullptr; });
    });
}

}  // namespace

Vec2 GroundPoint(Hex hex) {
    // Neighbouring middles are √3 apart: from (0, 0) to (1, 0) it is 1.732 along x, and to (0, 1)
    // it is 0.866 and 1.5, the same length.
    return {0.8660254f * static_cast<float>(2 * hex.q + hex.r), 1.5f * static_cast<float>(hex.r)};
}

Land MakeLand(const Outline& outline) {
    Region drawn;
    // Letters widen from 1.00 to 10.00 in steps of 0.01. The first width with enough tiles is
    // taken, which may give a few more than asked.
    for (int hundredths = 100; std::ssize(drawn) < outline.tiles; ++hundredths) {
        if (hundredths > 1000) throw std::runtime_error("the shape has too little land");
        drawn = Trace(outline.shape, static_cast<float>(hundredths) / 100);
    }
    const Region tiles = Grow(drawn, {drawn.front()}).front();
    // At least 19 of 20 tiles must hang together: of 100 drawn, 95 will do and 94 will not.
    if (tiles.size() * 20 < drawn.size() * 19) throw std::runtime_error("the shape falls apart");

    Random random(outline.seed);
    std::vector<Region> regions = Divide(tiles, outline.sectors, random);
    Land land;
    Hex last = tiles.front();
    for (int sector = 1; sector <= outline.sectors; ++sector) {
        const auto next = std::ranges::min_element(regions, {}, [&](const Region& region) {
            const bool follows = sector == 1 ? std::ranges::count(region, last) > 0 : Touches(region, land);
            // Regions that touch no land yet get the largest distance, so they lose to one that
            // does. As the tiles are connected, there is one until all are used.
            return follows ? Middle(region).Distance(last) : std::numeric_limits<int>::max();
        });
        for (const Hex hex : *next) land.Add(hex, sector);
        last = Middle(*next);
        // Erasing invalidates `next`, so its tiles and middle are read before.
        regions.erase(next);
    }
    return land;
}

std::vector<Hex> TilesOf(const Land& land, int sector) {
    Region tiles;
    for (const auto& [hex, itsSector] : land) {
        if (itsSector == sector) tiles.push_back(hex);
    }
    return tiles;
}

}  // namespace tanwick::content
