/*
 * Checks how sectors are unlocked, where their locks stand and what tiles and sectors cost. Maps
 * are written as rows of text, where the column is q, the row is r and the number after the colon
 * is the sector. Remote values are set before the launch, and the tests then ask the running
 * services.
 */
#include "game/map/sectors/map_sectors.h"

#include "game/economy/buildings/hex_building.h"
#include "game/foundation/signals.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using MapSectorsTest = GameTest;

TEST_F(MapSectorsTest, UnlockingShowsASectorAndPutsItsEdgeOnSaleBesideWhatWasOnSale) {
    const Hex leftOver{0, 0};
    const Hex edge{2, 0};
    const Hex forest{3, 0};
    Launch({.map = {". city* .:2 forest:2 .:3", "- - .:2"}, .coins = 400});
    TapHex(edge);
    // A tap on a locked tile must cost nothing.
    EXPECT_EQ(Coins(), 400);
    EXPECT_FALSE(BuildingAt(forest).gameObject().ActiveInHierarchy());
    // The building is already registered in the map although its object is switched off.
    EXPECT_NE(Service<Map>().TryGetBuilding(forest), nullptr);

    Service<SignalBus>().Fire(TryUnlockSectorSignal{2});
    EXPECT_TRUE(Service<Map>().GetHexTile(edge).AllowOpen());
    EXPECT_TRUE(Service<Map>().GetHexTile(leftOver).AllowOpen());

    Relaunch();
    EXPECT_EQ(Service<MapSectors>().Current(), 2);
    EXPECT_TRUE(BuildingAt(forest).gameObject().ActiveInHierarchy());
    // The sector is unlocked, but the forest's own tile has not been bought yet, so nothing can be
    // linked to it.
    EXPECT_EQ(Service<Map>().FindConnectable(forest), nullptr);
    for (const Hex hex : {edge, forest, Hex{4, 0}}) TapHex(hex);
    // The unlock took 250, and the two tiles cost 40 and then 47, which leaves 63. The third tap
    // hits sector 3, still locked, and is free.
    EXPECT_EQ(Coins(), 400 - 250 - 40 - 47);
    EXPECT_NE(Service<Map>().FindConnectable(forest), nullptr);
    EXPECT_TRUE(Service<Map>().GetHexTile({4, 0}).Locked());

    Service<MapSectors>().Unlock(2);
    // Neither a sector that is already open nor a number beyond the map's three sectors may move
    // the current one.
    Service<MapSectors>().Unlock(7);
    EXPECT_EQ(Service<MapSectors>().Current(), 2);
}

TEST_F(MapSectorsTest, ALockStandsInTheMiddleOfItsSectorOrIsDrawnOntoIt) {
    Launch({.map = {".:2 .:2 .:2 .:3 .:3",  //
                    ".:2 .*  .   .:3 .:3",  //
                    ".:2 .:2 .:2"}});
    const FractionalHex bent = Service<MapSectors>().GetSectorLockPosition(2);
    // The seven tiles of sector 2 average (6/7, 1), which falls on (1, 1), a tile of sector 1. The
    // result lies halfway between that tile and (0, 1), which belongs to sector 2.
    EXPECT_EQ(bent.q, 0.5);
    EXPECT_EQ(bent.r, 1);
    const FractionalHex solid = Service<MapSectors>().GetSectorLockPosition(3);
    // The four tiles average (3.5, 0.5) and form a solid block, so the mean stands as it is.
    EXPECT_EQ(solid.q, 3.5);
    EXPECT_EQ(solid.r, 0.5);
}

TEST_F(MapSectorsTest, PricesTakeTheCoefficientsAndRoundDown) {
    SetRemote("tilesStartPriceCoef", 1.5);
    SetRemote("tilesStepPriceCoef", 0.5);
    Launch({.map = {".*"}, .sectors = R"([{"tileBasePrice": 41, "tilePriceIncrease": 7, "sectorOpenPrice": 9}])"});
    const auto& prices = Service<LevelSectorInfoProvider>();
    EXPECT_EQ(prices.CalculateTilePrice(1, 0).amount, 61);
    // 41 * 1.5 is 61.5 and three steps of 7 * 0.5 add 10.5, which makes exactly 72. Rounding the
    // base or the step before adding would end lower, so only the total is rounded down. The
    // sector price takes no coefficient.
    EXPECT_EQ(prices.CalculateTilePrice(1, 3).amount, 72);
    EXPECT_EQ(prices.GetSectorOpenPrice(1).amount, 9);
}

TEST_F(MapSectorsTest, ADeliveredTableWithTooFewSectorsGivesWayToTheBuiltInOne) {
    // One entry is too few for the level's sectors, so the whole table is dropped, including its
    // base price.
    SetRemote("levelSectorInfoJson", R"({"Level 1": [{"tileBasePrice": 500}]})");
    Launch();
    ExpectError("levelSectorInfoJson");
    EXPECT_EQ(Service<LevelSectorInfoProvider>().GetSectorOpenPrice(3).amount, 2400);
}

}  // namespace
}  // namespace tanwick::game
