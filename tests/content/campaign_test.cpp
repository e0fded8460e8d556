/*
 * Checks that the shipped levels and their price, goal and upgrade tables fit together, without
 * playing them. The level chain names the levels; each map becomes a ShippedLevel, whose buildings
 * are linked to their recipes, and the Expect functions ask it which buildings can supply which.
 * The rows of the tables are found by the level's name. Further tests compare the shipped files
 * with what MakeCampaign gives and pin the sizes of the tables.
 */
#include "content/levels/campaign.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "content/levels/continent.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/level_chain.h"
#include "game/foundation/settings/levels_settings.h"
#include "game/foundation/settings/sectors_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/map/level_file/map_data_layer.h"
#include "game/map/level_file/map_faults.h"
#include "game/progression/upgrades/level_upgrade_item.h"
#include "support/engine_test.h"

namespace tanwick::content {
namespace {

using namespace game;
using Building = Continent::Building;
using IdToGuidConverter::GetId;
using testing::ElementsAre;
using testing::Pair;

template <class Rows>
OrderedMap<std::string, Rows> Table(const std::string& key) {
    return Resources::ReadJson<OrderedMap<std::string, Rows>>("remote/" + key + ".json", JsonReader::Full);
}

/// A level as it is shipped, without the generator's plan of it.
struct ShippedLevel {
    explicit ShippedLevel(const std::string& name) : map(MapDataLayer::DeserializeMapData(name)) {
        for (const auto& tile : map.tiles) {
            continent.land.Add(tile.Position(), tile.sector);
            // Sectors are numbered from 1, so the highest number on a tile serves as their count.
            sectors = std::max(sectors, tile.sector);
        }
        // Comes after the tiles, because a building takes its sector from the tile under it.
        for (const auto& placed : map.buildings) {
            // Null for a building that produces nothing. Its recipe is then null as well, which
            // the checks below rely on to tell producers from the rest.
            const auto* made = dynamic_cast<const IProductionBuildingSettings*>(
                Settings<BuildingsSettings>().GetByGuid(placed.resourceType)->customData.get());
            continent.buildings.push_back({placed.Position(), *continent.land.Find(placed.Position()),
                                           GetId(placed.resourceType),
                                           made ? &Recipe::Of(GetId(made->ProducedResourceId())) : nullptr});
        }
    }

    template <class From, class To>
    bool AnyLine(From isSource, To isTarget, int sector) const {
        // Both ends must lie in the sectors from 1 up to the given one, so a larger `sector` means
        // a later state of the level. The comparison of hexes below keeps a building that is both
        // source and target from supplying itself.
        const std::vector<Building> open = continent.In(1, sector);
        return std::ranges::any_of(open, [&](const Building& from) {
            return isSource(from) && std::ranges::any_of(open, [&](const Building& to) {
                       return isTarget(to) && from.hex != to.hex && continent.IsClear({from.hex, to.hex}, sector);
                   });
        });
    }

    /// Directly or through a warehouse.
    template <class To>
    bool Delivers(const std::string& good, To isTarget, int sector) const {
        const auto makes = [&](const Building& b) { return b.recipe && b.recipe->good == good; };
        // A warehouse counts only if a maker sees it directly, so goods pass through one warehouse
        // at most: mine, warehouse, city is accepted, but mine, warehouse, warehouse, city is not.
        const auto stocks = [&](const Building& b) { return b.id == "warehouse" && AnyLine(makes, At(b.hex), sector); };
        return AnyLine(makes, isTarget, sector) || AnyLine(stocks, isTarget, sector);
    }

    static std::function<bool(const Building&)> At(Hex hex) {
        // The hex is captured by value, because the function returned outlives this call.
        return [hex](const Building& b) { return b.hex == hex; };
    }
    static std::function<bool(const Building&)> Kind(const std::string& id) {
        return [id](const Building& b) { return b.id == id; };
    }

    MapData map;
    Continent continent;
    int sectors = 0;
};

// Spreads from the tiles that are open at the start to their neighbours, one sector after another.
// What was reached in earlier sectors stays in `open`, so a sector may be entered through those
// before it but not through a later one: a part of sector 2 that touches only sector 3 is
// reported.
void ExpectEveryTileReached(const ShippedLevel& level) {
    std::vector<Hex> open;
    for (const auto& tile : level.map.tiles) {
        if (tile.open) open.push_back(tile.Position());
    }
    for (int sector = 1; sector <= level.sectors; ++sector) {
        std::vector<Hex> closed = TilesOf(level.continent.land, sector);
        std::erase_if(closed, [&](Hex hex) { return std::ranges::count(open, hex) > 0; });
        // Goes by index and reads the size at each turn, since push_back makes the vector grow,
        // and may move it, during the walk. Each sector starts again at the first tile, as any
        // tile reached so far may border the new sector.
        for (std::size_t i = 0; i < open.size(); ++i) {
            for (const Hex next : open[i].Neighbours()) {
                if (std::erase(closed, next) > 0) open.push_back(next);
            }
        }
        EXPECT_TRUE(closed.empty()) << "tiles of sector " << sector << " cannot be reached";
    }
}

// Renumbers a copy of the level so that sector 1 means open at the start and sector 2 means
// everything else. AnyLine up to sector 1 then considers only what the player has before buying a
// tile. The buildings carry their own sector and have to be renumbered after the land.
void ExpectFirstSale(const ShippedLevel& level) {
    ShippedLevel start = level;
    for (const auto& tile : level.map.tiles) start.continent.land[tile.Position()] = tile.open ? 1 : 2;
    for (Building& building : start.continent.buildings) building.sector = start.continent.land[building.hex];
    // A mine is here any building whose recipe needs no inputs.
    const auto isMine = [](const Building& b) { return b.recipe && b.recipe->inputs.empty(); };
    EXPECT_TRUE(start.AnyLine(isMine, ShippedLevel::Kind("city"), 1)) << "no open mine sees an open city";
}

void ExpectEverythingFed(const ShippedLevel& level) {
    for (const Building& building : level.continent.buildings) {
        const auto isFed = [&](const std::string& good) {
            // Supplies may come only from sectors up to the building's own: one in sector 3 must
            // not depend on a maker in sector 4. The outlet further down is looser and may lie in
            // any sector.
            return level.Delivers(good, ShippedLevel::At(building.hex), building.sector);
        };
        if (const auto* quest = MapData::At(level.map.questsData, building.hex)) {
            for (const auto& task : quest->tasks) EXPECT_TRUE(isFed(GetId(task.resourceType))) << "a quest is cut off";
        }
        if (!building.recipe) continue;
        for (const Recipe::Input& input : building.recipe->inputs) {
            EXPECT_TRUE(isFed(input.recipe->good)) << building.id << " of sector " << building.sector << " starves";
        }
        const auto isOutlet = [&](const Building& b) {
            return b.id == "city" || b.id == "warehouse" ||
                   (b.recipe && std::ranges::count(b.recipe->inputs, building.recipe, &Recipe::Input::recipe) > 0);
        };
        EXPECT_TRUE(level.AnyLine(ShippedLevel::At(building.hex), isOutlet, level.sectors))
            << building.id << " is cut off";
    }
}

// Tells whether the level has what a goal needs once all its sectors are open. It looks at
// buildings, lines and counts, not at time or cost, and lets through the types of goal that it
// does not list.
bool CanBeMet(const GoalInfo& goal, const ShippedLevel& level, int upgrades) {
    using enum GoalType;
    const auto count = [&](const std::string& id) {
        return std::ranges::count(level.continent.buildings, id, &Building::id);
    };
    const auto reaches = [&](const std::string& id) {
        return level.Delivers(GetId(goal.ResourceTypeGuid()), ShippedLevel::Kind(id), level.sectors);
    };
    const std::string building = GetId(goal.BuildingNGuid());
    switch (goal.type) {
        case LevelUpBuilding: return count(building) > 0;
        case OpenBuilding: return count(building) >= goal.targetValueN;
        case ConnectBuildings:
            return level.AnyLine(ShippedLevel::Kind(building), ShippedLevel::Kind(GetId(goal.BuildingMGuid())),
                                 level.sectors);
        case SendToWarehouse: return count("warehouse") > 0;
        case CompleteNQuests: return count("quest") >= goal.targetValueN;
        case OpenAllHexesInSector:
        // The two types share one test: the sector must exist, and no building level above 3 may
        // be asked for.
        case UpgradeAllBuildingsInNSectorToMLevel: return goal.targetValueN <= level.sectors && goal.targetValueM <= 3;
        case BuySoftUpgradeNTimes: return goal.targetValueN <= upgrades;
        case SellResourceNTimesToCity: return reaches("city");
        case SendNResourcesToRocket: return reaches("rocket");
        default: return true;
    }
}

void ExpectGoalsFit(const std::vector<GoalInfo>& goals, const ShippedLevel& level, int upgrades) {
    std::set<std::string> cargo;
    for (int index = 0; const GoalInfo& goal : goals) {
        EXPECT_TRUE(CanBeMet(goal, level, upgrades)) << "goal " << index << " cannot be met";
        // The insert succeeds only for a cargo not seen before. Until the first rocket goal
        // `cargo` is empty and anything may come; after it, every goal must bring a new cargo. So
        // sale, A, B, C passes, while A, sale and A, B, A both fail.
        const bool isNewCargo =
            goal.type == GoalType::SendNResourcesToRocket && cargo.insert(goal.ResourceTypeGuid()).second;
        EXPECT_TRUE(isNewCargo || cargo.empty()) << "goal " << index << " is out of place among the rocket's";
        ++index;
    }
    EXPECT_GE(cargo.size(), 3u);
}

void ExpectRisingPrices(const std::vector<SectorInfo>& prices) {
    EXPECT_EQ(prices.front().sectorOpenPrice, 0);
    // Finds the first two neighbouring sectors between which at least one of the three prices does
    // not rise; equal prices count as a fault too. The message names the earlier sector: if the
    // second and third rows clash, the index is 1 and the number shown 2.
    const auto fall = std::ranges::adjacent_find(prices, [](const SectorInfo& a, const SectorInfo& b) {
        return a.tileBasePrice >= b.tileBasePrice || a.tilePriceIncrease >= b.tilePriceIncrease ||
               a.sectorOpenPrice >= b.sectorOpenPrice;
    });
    EXPECT_TRUE(fall == prices.end()) << "prices do not rise after sector " << fall - prices.begin() + 1;
}

using CampaignTest = EngineTest;

TEST_F(CampaignTest, TheShippedFilesAreWhatTheOutlinesGive) {
    for (const auto& [path, text] : MakeCampaign()) {
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing both files in full,
        // as EXPECT_EQ would.
        EXPECT_TRUE(Resources::ReadText(path) == text) << path << " is stale: run tanwick-content levels";
    }
}

TEST_F(CampaignTest, EveryLevelOfTheChainCanBePlayed) {
    auto prices = Table<std::vector<SectorInfo>>("levelSectorInfoJson");
    auto goals = Table<LevelGoalInfo>("levelGoalsJson");
    auto upgrades = Table<std::vector<LevelUpgradeItem>>("levelUpgradesJson");
    for (const LevelChainData& link : Resources::ReadJson<LevelChain>("remote/levelChain.json").data) {
        const std::string& name = link.levelName;
        SCOPED_TRACE(name);
        const auto* settings = Settings<LevelsSettings>().FindLevel(link.levelGuid);
        ASSERT_TRUE(settings && settings->asset == name);
        const ShippedLevel level(name);
        // An ASSERT ends the whole test, so the levels after a faulty one are not looked at. The
        // checks below need a sound map and one price row for each sector.
        ASSERT_EQ(FindMapFault(level.map, Settings<BuildingsSettings>()), std::nullopt);
        ASSERT_EQ(std::ssize(prices[name]), level.sectors);
        EXPECT_EQ(std::ssize(settings->sectors->Sectors()), level.sectors);
        EXPECT_TRUE(MapData::At(level.map.tiles, settings->cameraHexPosition));

        ExpectEveryTileReached(level);
        // The tutorial pays for the first level's way to its city.
        if (name != "Level 1") ExpectFirstSale(level);
        ExpectEverythingFed(level);
        ExpectGoalsFit(goals[name].goalInfos, level, static_cast<int>(upgrades[name].size()));
        ExpectRisingPrices(prices[name]);

        std::map<std::string, int> speed;
        for (const LevelUpgradeItem& upgrade : upgrades[name]) {
            // The bonuses add up for each resource, and the sum is checked after every upgrade: 40
            // and 50 give 90 and pass, while another 10 makes 100 and fails.
            if (upgrade.type == UpgradeType::GeneratorSpeed) speed[upgrade.resource] += upgrade.x;
            EXPECT_LT(speed[upgrade.resource], 100) << upgrade.resource << " would take no time";
        }
    }
}

TEST_F(CampaignTest, TheTablesHaveTheirSizes) {
    std::size_t sectors = 0;
    // Sums the rows of all levels, so that one added or lost in any of them shows here even if its
    // level still passes the other checks.
    for (const auto& [name, rows] : Table<std::vector<SectorInfo>>("levelSectorInfoJson")) sectors += rows.size();
    EXPECT_EQ(sectors, 191u);

    std::map<std::string, int> rewards;
    for (const auto& [name, level] : Table<LevelGoalInfo>("levelGoalsJson")) {
        for (const GoalInfo& goal : level.goalInfos) ++rewards[goal.reward.ResourceGuid()];
    }
    using IdToGuidConverter::GetGuid;
    // A std::map is sorted by its keys, so the pairs must stand in the order of the guid strings,
    // not of the names. The empty key, for rewards without a resource guid, comes first.
    EXPECT_THAT(rewards, ElementsAre(Pair("", 188), Pair(GetGuid("crystals"), 202), Pair(GetGuid("star"), 195),
                                     Pair(GetGuid("coins"), 1034)));

    std::map<UpgradeType, int> upgrades;
    for (const auto& [name, rows] : Table<std::vector<LevelUpgradeItem>>("levelUpgradesJson")) {
        for (const LevelUpgradeItem& upgrade : rows) ++upgrades[upgrade.type];
    }
    EXPECT_THAT(upgrades,
                ElementsAre(Pair(UpgradeType::TradeBonusResource, 319), Pair(UpgradeType::GeneratorSpeed, 950)));
}

}  // namespace
}  // namespace tanwick::content
