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
/// The parts of the forecast earnings that go into each. They add up to more than 1: rewards, quests and map coins pay
/// too.
constexpr double kLockShare = 0.25;
constexpr double kTileShare = 0.8;
constexpr double kUpgradeShare = 0.55;
/// One good's steps, which must add up to less than 100.
constexpr std::array kSpeedSteps{5, 10, 15, 20, 20};

double MinutesPerSector(const Outline& outline) {
    return static_cast<double>(outline.minutes) / outline.sectors;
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
        const double earned = forecast.CoinsPerMinute(sector - 1) * MinutesPerSector(outline);
        const double tiles = static_cast<double>(TilesOf(forecast.continent.land, sector).size());
        const double height = static_cast<double>(sector - 1) / (outline.sectors - 1);
        const SectorInfo before = prices.back();
        const auto price = [&](double fair, int SectorInfo::* field) {
            return Rounded(std::max(std::min(fair, ceiling.*field * height), before.*field * 1.06));
        };
        prices.push_back({price(earned * kTileShare / tiles, &SectorInfo::tileBasePrice), before.tilePriceIncrease + 8,
                          price(earned * kLockShare, &SectorInfo::sectorOpenPrice)});
    }
    prices.insert(prices.end(), outline.lastPrices.begin(), outline.lastPrices.end());
    return prices;
}

std::vector<LevelUpgradeItem> ListUpgrades(const Outline& outline, const Forecast& forecast, int count) {
    std::vector<LevelUpgradeItem> upgrades;
    std::map<std::string, int> speedTaken;
    std::map<std::string, int> tradeTaken;
    for (int i = 0; i < count; ++i) {
        const int sector = 1 + i * outline.sectors / count;
        const double through = static_cast<double>(i * outline.sectors % count + outline.sectors) / count;
        const double income = std::lerp(forecast.CoinsPerMinute(sector - 1), forecast.CoinsPerMinute(sector), through);
        const double fair = income * outline.minutes * kUpgradeShare / count;
        const int price = std::clamp(Rounded(fair), kCheapestUpgrade, kDearestUpgrade);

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
