#include "content/levels/prices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

namespace tanwick::content {
namespace {

using namespace game;

constexpr SectorInfo kDearestSector{16000, 0, 190000};
constexpr int kCheapestUpgrade = 80;
constexpr int kDearestUpgrade = 500000;
/// What a player spends in a sector's time, as a part of what the forecast says the cities and the map coins pay
/// meanwhile. Rewards, quests and ads pay more, and building levels take some.
constexpr double kSpentShare = 1.6;
/// Of that, the tiles and the lock of the next sector, if the ceilings allow; the upgrades take what they leave, and at
/// least their own share.
constexpr double kTileShare = 0.7;
constexpr double kLockShare = 0.22;
constexpr double kLeastUpgradeShare = 0.4;
/// One good's steps, which must add up to less than 100.
constexpr std::array kSpeedSteps{5, 10, 15, 20, 20};

double SectorMinutes(const Outline& outline, int sector) {
    return outline.SectorMinutes() / (sector == 1 ? 2 : 1);
}

double TileCost(const SectorInfo& price, int tiles) {
    return tiles * (price.tileBasePrice + price.tilePriceIncrease * (tiles - 1) / 2);
}

/// The part of a sector's spending that is left to its upgrades.
double UpgradeShare(const Outline& outline, const Forecast& forecast, const std::vector<SectorInfo>& prices,
                    int sector) {
    const double earned = forecast.SpendablePerMinute(sector) * SectorMinutes(outline, sector);
    double elsewhere = TileCost(prices[sector - 1], static_cast<int>(TilesOf(forecast.continent.land, sector).size()));
    if (sector < outline.sectors) elsewhere += prices[sector].sectorOpenPrice;
    return std::max(kSpentShare - elsewhere / earned, kLeastUpgradeShare);
}

/// Of the goods made by then, the first with the fewest upgrades so far. Combined goods have none.
const Recipe& LeastUpgraded(const Continent& continent, int sector, bool onlySold, std::map<std::string, int>& taken) {
    const Recipe* least = nullptr;
    for (const Continent::Building& building : continent.In(1, sector)) {
        if (!building.recipe || building.recipe->IsCombined() || (onlySold && !building.sells)) continue;
        if (!least || taken[building.recipe->good] < taken[least->good]) least = building.recipe;
    }
    if (!least) throw std::runtime_error("the first good must not be a combined one");
    return *least;
}

}  // namespace

std::vector<SectorInfo> PriceSectors(const Outline& outline, const Forecast& forecast) {
    const int free = outline.sectors - static_cast<int>(outline.lastPrices.size());
    const SectorInfo ceiling = outline.lastPrices.empty() ? kDearestSector : outline.lastPrices.front();
    std::vector<SectorInfo> prices;
    if (free > 0) prices.push_back({Recipe::Of(outline.goods.front()).price / 8 + 1, 2, 0});
    for (int sector = 2; sector <= free; ++sector) {
        // The lock is paid for with what the sector before earns, its tiles with what they bring in themselves.
        const double before = forecast.SpendablePerMinute(sector - 1) * SectorMinutes(outline, sector - 1);
        const double earned = forecast.SpendablePerMinute(sector) * SectorMinutes(outline, sector);
        const double tiles = static_cast<double>(TilesOf(forecast.continent.land, sector).size());
        const double height = static_cast<double>(sector - 1) / (outline.sectors - 1);
        const SectorInfo last = prices.back();
        const auto price = [&](double fair, int SectorInfo::* field) {
            return Rounded(std::max(std::min(fair, ceiling.*field * height), last.*field * 1.06));
        };
        prices.push_back({price(earned * kTileShare / tiles, &SectorInfo::tileBasePrice), last.tilePriceIncrease + 8,
                          price(before * kLockShare, &SectorInfo::sectorOpenPrice)});
    }
    prices.insert(prices.end(), outline.lastPrices.begin(), outline.lastPrices.end());
    return prices;
}

std::vector<LevelUpgradeItem> ListUpgrades(const Outline& outline, const Forecast& forecast,
                                           const std::vector<SectorInfo>& prices, int count) {
    std::vector<LevelUpgradeItem> upgrades;
    std::map<std::string, int> speedTaken;
    std::map<std::string, int> tradeTaken;
    for (int i = 0; i < count; ++i) {
        const int sector = 1 + i * outline.sectors / count;
        const double through = static_cast<double>(i * outline.sectors % count + outline.sectors) / count;
        const double income =
            std::lerp(forecast.SpendablePerMinute(sector - 1), forecast.SpendablePerMinute(sector), through);
        const double share = UpgradeShare(outline, forecast, prices, sector);
        const double fair = income * SectorMinutes(outline, sector) * outline.sectors * share / count;
        const int cheapest = upgrades.empty() ? kCheapestUpgrade : upgrades.back().price;
        const int price = std::clamp(Rounded(fair), cheapest, kDearestUpgrade);

        const bool isTrade = i % kUpgradesInSet == 1;
        auto& taken = isTrade ? tradeTaken : speedTaken;
        const std::string& good = LeastUpgraded(forecast.continent, sector, isTrade, taken).good;
        const int step = taken[good]++;
        upgrades.push_back({i + 1, isTrade ? UpgradeType::TradeBonusResource : UpgradeType::GeneratorSpeed, good,
                            isTrade ? 10 + 10 * (i * 9 / count) : kSpeedSteps.at(step), price});
    }
    if (outline.dearestUpgrade > 0) upgrades.back().price = outline.dearestUpgrade;
    return upgrades;
}

}  // namespace tanwick::content
