/*
 * Picks the one thing to put coins into next, without buying it. NextPurchase gathers candidates
 * from the land, the building levels and the level upgrades, each with a price and a weight. It
 * then drops those too dear for a goal of saving coins, and returns the one with the lowest
 * product of weight and price.
 */
#include "autoplay/planning/spending.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <fmt/format.h>

#include "autoplay/level.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connectable.h"
#include "game/economy/prices/upgrade_price.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/upgrades/level_upgrades_service.h"

namespace tanwick::autoplay {
namespace {

using namespace game;
using Kind = Purchase::Kind;
using Choices = std::vector<Purchase>;

// A smaller weight lets a purchase win at a higher price: a sector for 1000 counts as 150 and
// beats an ordinary building level for 120, which counts as 180. A tile keeps the weight of 1.
constexpr float kSectorWeight = 0.15f;
constexpr float kGoalWeight = 0.3f;
constexpr float kLevelUpgradeWeight = 0.7f;
constexpr float kBuildingWeight = 1.5f;
/// Of a sum that is being saved: what costs less than this still earns its price back on the way.
constexpr float kSmallChange = 0.05f;

int StepsToClosedBuilding(Hex hex) {
    const Map& map = Look<Map>();
    const int sector = Look<MapSectors>().Current();
    // Stays at this value when the current sector has no closed building left but mountains; all
    // tiles then tie, and the first one is taken.
    int steps = INT_MAX;
    for (const auto& [place, building] : map.Buildings()) {
        const HexTile* tile = map.FindTile(place);
        if (!tile || tile->Open() || tile->Sector() != sector || building->Kind() == BuildingTypes::Mountains) continue;
        steps = std::min(steps, hex.Distance(place));
    }
    return steps;
}

void AddLand(Choices& choices) {
    const Map& map = Look<Map>();
    const MapSectors& sectors = Look<MapSectors>();
    const LevelSectorInfoProvider& prices = Look<LevelSectorInfoProvider>();
    const int sector = sectors.Current();

    std::vector<Hex> tiles;
    for (const auto& [hex, tile] : map.Tiles()) {
        if (tile->AllowOpen() && !tile->Open()) tiles.push_back(hex);
    }
    // The next sector is offered only when no tile can be opened, and after the last sector there
    // is no land to offer. One price serves for all tiles, so the distance to a closed building
    // alone decides between them.
    if (!tiles.empty()) {
        choices.push_back({Kind::Tile, prices.CalculateTilePrice(sector, map.OpenTileCount(sector)).amount,
                           std::ranges::min(tiles, {}, StepsToClosedBuilding)});
    } else if (sector < sectors.MaxSector()) {
        choices.push_back({Kind::Sector, prices.GetSectorOpenPrice(sector + 1).amount,
                           sectors.GetSectorLockPosition(sector + 1).HexRound(), kSectorWeight});
    }
}

bool GoalWantsHigher(const IHexBuilding& building) {
    const auto namesIt = [&](const GoalInfo* goal) { return goal->BuildingNGuid() == building.BuildingData().guid; };
    // For this type of goal N is a sector and M a level: with N 2 and M 3, a building in sector 2
    // counts at level 2 but no longer at level 3.
    const auto countsIt = [&](const GoalInfo* goal) {
        return Look<Map>().GetHexTile(building.CubePosition()).Sector() == goal->targetValueN &&
               building.Level().Level() < goal->targetValueM;
    };
    return std::ranges::any_of(OpenGoals(GoalType::LevelUpBuilding), namesIt) ||
           std::ranges::any_of(OpenGoals(GoalType::UpgradeAllBuildingsInNSectorToMLevel), countsIt);
}

// Needs a building with a generator, which the caller checks first. Without an item for its good
// there is no cap; with a cap of 5, a building at level 5 is out.
bool ItemAllowsHigher(const IHexBuilding& building) {
    const InventoryItem* item = Look<InventoryFeature>().FindItemByResource(building.Generator()->Out()->Resource());
    return !item || building.Level().Level() < item->Settings().GetBlockHouseLevel(item->Level());
}

void AddBuildingLevels(Choices& choices) {
    const Map& map = Look<Map>();
    for (const auto& [hex, building] : map.Buildings()) {
        if (!map.FindConnectable(hex) || !building->Generator() || !ItemAllowsHigher(*building)) continue;
        const auto price = UpgradePrice(*building, map);
        if (!price) continue;
        // The goal is asked about first, so a building that it wants gets the lower weight even
        // when it is connected too. One that is neither wanted nor connected is no candidate.
        if (GoalWantsHigher(*building)) {
            choices.push_back({Kind::BuildingLevel, price->amount, hex, kGoalWeight});
        } else if (building->Connectable().IsConnectedFrom()) {
            choices.push_back({Kind::BuildingLevel, price->amount, hex, kBuildingWeight});
        }
    }
}

void AddLevelUpgrade(Choices& choices) {
    const auto left = Look<LevelUpgradesService>().GetNotBoughtUpgrades();
    if (left.empty()) return;
    const bool isAskedFor = HasOpenGoal(GoalType::BuyAllSoftUpgrades) || HasOpenGoal(GoalType::BuySoftUpgradeNTimes);
    // Only the front of the list is offered, so upgrades come up in the order in which the service
    // gives them.
    choices.push_back({Kind::LevelUpgrade, left.front()->price, {}, isAskedFor ? kGoalWeight : kLevelUpgradeWeight});
}

}  // namespace

std::string Purchase::Describe() const {
    switch (kind) {
        case Kind::Tile: return fmt::format("the tile ({}, {}) for {} coins", hex.q, hex.r, price);
        case Kind::Sector: return fmt::format("the next sector for {} coins", price);
        case Kind::BuildingLevel: return fmt::format("a level at ({}, {}) for {} coins", hex.q, hex.r, price);
        // Leaves the switch for the return below, so that every path returns a text and the switch
        // still names each kind.
        case Kind::LevelUpgrade: break;
    }
    return fmt::format("a level upgrade for {} coins", price);
}

std::optional<Purchase> NextPurchase() {
    Choices choices;
    AddLand(choices);
    AddBuildingLevels(choices);
    AddLevelUpgrade(choices);
    for (const GoalInfo* goal : OpenGoals(GoalType::AccumulateNCoins)) {
        // With a goal of 10000 coins the limit is 500: a price of 600 goes and one of 400 stays.
        // With several such goals the lowest limit rules.
        std::erase_if(choices, [&](const Purchase& p) { return p.price > kSmallChange * goal->targetValueN; });
    }
    if (choices.empty()) return std::nullopt;
    // A level upgrade for 300 counts as 210 and loses to a level that a goal wants for 600, which
    // counts as 180. In a tie the earlier candidate wins, land before the rest.
    return std::ranges::min(choices, {}, [](const Purchase& p) { return p.weight * static_cast<float>(p.price); });
}

}  // namespace tanwick::autoplay
