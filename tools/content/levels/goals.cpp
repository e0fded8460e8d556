/*
 * Builds a level's goals sector by sector, with amounts taken from the forecast. For each sector
 * it collects the main goals and then the fillers, accepts them until the sector's share of the
 * quota is used up, and sorts what it took. The rocket's goals are worked out first, because their
 * number is subtracted from the quota, but they are added last. The record of items asked is read
 * and updated along the way, so levels must be listed in the order of the campaign.
 */
#include "content/levels/goals.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/random.h"

namespace tanwick::content {
namespace {

using enum game::GoalType;
using Building = Continent::Building;

constexpr int kMostCoinsAsked = 370000;
/// The part of a sector's time that one counting goal takes, and the most minutes.
constexpr double kCountingShare = 0.75;
constexpr double kLongestCount = 7;

/// Within a sector goals come up in this order.
constexpr std::array kOrder{OpenBuilding,
                            ConnectBuildings,
                            SellResourceNTimesToCity,
                            UpgradeInventoryItemToNLevel,
                            LevelUpBuilding,
                            SendToWarehouse,
                            BuySoftUpgradeNTimes,
                            CompleteNQuests,
                            OpenAllHexesInSector,
                            ReceiveCityIncome,
                            UpgradeAllBuildingsInNSectorToMLevel,
                            AccumulateNCoins};

/// Knows what could be asked for in one sector of a level.
struct SectorGoals {
    const Outline& outline;
    const Forecast& forecast;
    GoalQuota quota;
    int sector;
    // These defaults read the members above them, so the order of declaration matters.
    std::vector<Building> here = forecast.continent.In(sector, sector);
    std::vector<Building> soFar = forecast.continent.In(1, sector);
    // The first sector gets half: at 8 minutes a sector a count lasts 6, or 3 in sector 1; at 12
    // the limit makes it 7 and 3.5.
    double minutes = std::min(kCountingShare * outline.SectorMinutes(), kLongestCount) / (sector == 1 ? 2 : 1);

    static int Count(const std::vector<Building>& buildings, const std::string& id) {
        return static_cast<int>(std::ranges::count(buildings, id, &Building::id));
    }

    // A good appears once for each chain that sells it, which lets Sell count chains. The pointers
    // lead to the recipes, not into `buildings`, so a temporary list may be passed.
    static std::vector<const Recipe*> Sold(const std::vector<Building>& buildings) {
        std::vector<const Recipe*> goods;
        for (const Building& building : buildings) {
            if (building.sells) goods.push_back(building.recipe);
        }
        return goods;
    }

    int Coins(double ofMinutes) const {
        return std::min(Rounded(forecast.CoinsPerMinute(sector) * ofMinutes), kMostCoinsAsked);
    }

    Goal Sell(const Recipe& recipe) const {
        // Recipes are compared by address. Two chains at 12 units a minute for 6 minutes make 144,
        // which is asked as 140.
        const auto chains = static_cast<double>(std::ranges::count(Sold(soFar), &recipe));
        return {.type = SellResourceNTimesToCity,
                .n = Rounded(forecast.UnitsPerMinute(recipe, sector) * chains * minutes),
                .resource = recipe.good};
    }

    Goal Raise(const Recipe& recipe) const {
        return {.type = LevelUpBuilding, .n = forecast.Level(recipe, sector), .building = recipe.building};
    }

    /// What the sector is about, the most important first.
    std::vector<Goal> Main() const {
        std::vector<Goal> goals;
        // Integer division spreads the sweeps evenly: 2 sweeps over 5 sectors fall in sectors 3
        // and 5, where the quotient rises. The first asks for level 2, later ones for level 3.
        const int sweep = sector * quota.sweeps / outline.sectors;
        if (sweep > (sector - 1) * quota.sweeps / outline.sectors) {
            goals.push_back({UpgradeAllBuildingsInNSectorToMLevel, sector, sweep == 1 ? 2 : 3});
        }
        // Every sector needs at least one building that sells, here and in Further.
        const Recipe& first = *Sold(here).front();
        // Only the first building of its kind on the continent brings a goal to connect it, and
        // only if it has inputs.
        if (!first.inputs.empty() && Count(soFar, first.building) == 1) {
            goals.push_back({ConnectBuildings, 1, 0, first.inputs.back().recipe->building, first.building});
        }
        for (const Recipe* recipe : Sold(here)) goals.push_back(Sell(*recipe));
        // The last sector is left out because the closing goals ask for all hexes.
        if (sector < outline.sectors) goals.push_back({OpenAllHexesInSector, sector});
        // The number is a running total over the sectors so far, not this sector's own.
        if (Count(here, "quest") > 0) goals.push_back({CompleteNQuests, Count(soFar, "quest")});
        if (const auto warehouse = std::ranges::find(here, "warehouse", &Building::id); warehouse != here.end()) {
            const double rate = forecast.UnitsPerMinute(*warehouse->takes.front(), sector);
            goals.push_back({SendToWarehouse, Rounded(rate * minutes / 2)});
        }
        goals.push_back({ReceiveCityIncome, Coins(minutes)});
        return goals;
    }

    /// What fills it up, in no order.
    std::vector<Goal> Further(const ItemsAsked& itemsAsked, Random& random) const {
        const Recipe& last = *Sold(here).back();
        std::vector<Goal> goals{
            {OpenBuilding, Count(soFar, last.building), 0, last.building},
            Raise(last),
            {BuySoftUpgradeNTimes, (2 * sector - 1) * quota.upgrades / (2 * outline.sectors)},
            {AccumulateNCoins, Coins(minutes / 5)},
        };
        for (const Building& mine : here) {
            // A recipe without inputs belongs to a mine. If the last good comes from one, its goal
            // is listed twice, and IsRepeat drops the second.
            if (mine.recipe && mine.recipe->inputs.empty()) goals.push_back(Raise(*mine.recipe));
        }
        const std::vector<const Recipe*> older = Sold(forecast.continent.In(1, sector - 1));
        // The upper end of Range is exclusive, so the size itself is never drawn. Sector 1 has no
        // older goods.
        if (!older.empty()) goals.push_back(Sell(*older[random.Range(0, static_cast<int>(older.size()))]));

        // An item's goal does not hear of its first card, so it asks for level 2 or more.
        const int itemLevel = forecast.collection.ItemLevel(last.item);
        // Only read here: ListGoals records the level once the goal is accepted, so a candidate
        // that is dropped can come up again in a later sector.
        if (itemLevel > (itemsAsked.contains(last.item) ? itemsAsked.at(last.item) : 1)) {
            goals.push_back({.type = UpgradeInventoryItemToNLevel, .n = itemLevel, .item = last.item});
        }
        // Shuffled so that the quota, which cuts the list short, does not favour the same kinds in
        // every sector.
        for (int i = static_cast<int>(goals.size()) - 1; i > 0; --i) std::swap(goals[i], goals[random.Range(0, i + 1)]);
        return goals;
    }
};

/// One that an earlier goal has already met, or a second sale of one good in a sector.
bool IsRepeat(const Goal& goal, const std::vector<Goal>& goals, int sector) {
    return std::ranges::any_of(goals, [&](const Goal& other) {
        if (other.type != goal.type) return false;
        // After a goal for level 4 of a building, level 3 is dropped and level 5 is kept.
        if (goal.type == LevelUpBuilding) return other.building == goal.building && other.n >= goal.n;
        // The candidate's own sector is not set yet, so it is passed in separately.
        return goal.type == SellResourceNTimesToCity && other.sector == sector && other.resource == goal.resource;
    });
}

std::vector<Goal> ClosingGoals(const Outline& outline, const Forecast& forecast) {
    std::vector<Goal> goals{{OpenAllHexes}, {BuyAllSoftUpgrades}};
    // The continent must have a rocket, as the result is used without a check.
    const auto rocket = std::ranges::find(forecast.continent.buildings, "rocket", &Building::id);
    for (auto cargo = rocket->takes.rbegin(); cargo != rocket->takes.rend(); ++cargo) {
        // The source may go on feeding its own chain.
        const double rate = forecast.UnitsPerMinute(**cargo, outline.sectors) / 2;
        goals.push_back(
            {.type = SendNResourcesToRocket, .n = Rounded(rate * Outline::kRocketMinutes), .resource = (*cargo)->good});
    }
    for (Goal& goal : goals) goal.sector = outline.sectors;
    return goals;
}

}  // namespace

std::vector<Goal> ListGoals(const Outline& outline, const Forecast& forecast, GoalQuota quota, ItemsAsked& itemsAsked) {
    const std::vector<Goal> closing = ClosingGoals(outline, forecast);
    // The signed size lets a quota below the closing goals turn negative instead of wrapping
    // round.
    const auto leading = quota.goals - std::ssize(closing);
    Random random(outline.seed);
    std::vector<Goal> goals;
    for (int sector = 1; sector <= outline.sectors; ++sector) {
        // Added before `begin` is taken, so it stays ahead of the sorted part. It still counts
        // towards the sector's share.
        if (sector == outline.sectors) goals.push_back({.type = OpenAllSectors, .sector = sector});
        const auto begin = std::ssize(goals);
        const SectorGoals source{outline, forecast, quota, sector};
        // Main comes first and so has the first claim on the places.
        for (const std::vector<Goal>& candidates : {source.Main(), source.Further(itemsAsked, random)}) {
            for (Goal goal : candidates) {
                // The limit is cumulative: 20 leading goals over 6 sectors allow 3, 6, 10, 13, 16
                // and 20. Places that one sector leaves empty pass to the next.
                if (std::ssize(goals) >= leading * sector / outline.sectors || IsRepeat(goal, goals, sector)) continue;
                if (!goal.item.empty()) itemsAsked[goal.item] = goal.n;
                goal.sector = sector;
                goals.push_back(std::move(goal));
            }
        }
        std::ranges::sort(goals.begin() + begin, goals.end(), {}, [](const Goal& goal) {
            // Among goals of one type the smaller number comes first, so a building's level 3
            // precedes its level 4. Building and resource settle ties, since this sort does not
            // keep equal elements in order.
            return std::tuple(std::ranges::find(kOrder, goal.type), goal.n, goal.building, goal.resource);
        });
    }
    if (std::ssize(goals) < leading) throw std::runtime_error("there is too little to ask for");
    goals.insert(goals.end(), closing.begin(), closing.end());
    return goals;
}

}  // namespace tanwick::content
