/*
 * Checks the price labels on tiles for sale and the locks on closed sectors: their texts, their
 * place on the map, and what a tap on them does to the coins. The expected totals follow from the
 * coins at launch and the taps made before.
 */
#include "engine/ui/text/text.h"
#include "game/hud/labels/labels_fixture.h"
#include "game/hud/labels/prices/sector_lock_ui.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

class PricesTest : public LabelsFixture {
protected:
    static SectorLockUI& Lock(int sector) { return *Service<MapSectors>().GetSectorLocks(sector); }
};

TEST_F(PricesTest, EveryTileOnSaleShowsThePriceThatATapOnItPays) {
    Launch({.map = {".* . .", "forest ."}});
    // Of the four closed tiles, just the two next to the open one are on sale.
    EXPECT_EQ(Shown("TilePrice/"), (Texts{"2", "2"}));

    player.Tap(Player::Find("TilePrice/Price/Amount")->rect.Center());
    RunFrames();
    EXPECT_EQ(Coins(), 98);
    EXPECT_EQ(Service<Map>().OpenTileCount(), 2);

    TapHex({1, 0});
    TapHex({0, 1});
    EXPECT_EQ(Shown("TilePrice/"), (Texts{"4", "4"}));
    EXPECT_FALSE(Root().Find("TilePrices")->Find("Plate")) << "a reused label kept its building's plate";
}

TEST_F(PricesTest, APriceStaysOnItsTileAndScalesWithTheZoom) {
    Launch({.map = {".* ."}});
    for (const float direction : {1.f, -1.f}) {
        ZoomFully(direction);
        const Transform& label = Root().Find("TilePrice")->transform();
        EXPECT_LT(glm::distance(Vec2(label.Position()), Player::PointOf({1, 0})), 0.1f);
        EXPECT_EQ(label.LocalScale().x > 1, direction > 0);
    }
}

TEST_F(PricesTest, APriceThatCannotBePaidBlinksAndRecovers) {
    Launch({.map = {".* ."}, .coins = 1});
    const Text& amount = Piece("TilePrice", "Amount")->RequireComponent<Text>();
    for (int tap = 0; tap < 2; ++tap) {
        TapHex({1, 0});
        EXPECT_LT(amount.GetColor().b, 0.4f);
        RunFor(0.6s);
    }
    // By the check below, 1.1 s have passed since the second tap, and the colour must be back at
    // full white, not at a shade caught in the middle of the first blink.
    RunFor(0.5s);
    EXPECT_EQ(amount.GetColor(), theme::kWhite);
}

TEST_F(PricesTest, ALockOffersItsSectorOnceThePreviousIsOpenAndTheCoinsSuffice) {
    // The number after a colon is the tile's sector. The first tap below pays 2 of the 251 coins,
    // which leaves 249, one short of the lock's price of 250.
    Launch({.map = {".* . .:2", ".:2 .:2 .:2", ".:3 rocket:3"}, .coins = 251});
    EXPECT_EQ(Shown("SectorLock/"), (Texts{"250", "Open all tiles first", "2400"}));
    EXPECT_FALSE(Sees("SectorLock/Unlock"));

    TapHex({1, 0});
    EXPECT_EQ(Shown("SectorLock/"), (Texts{"250", "2400"}));
    EXPECT_FALSE(Lock(3).IsSectorAvailableToBuy());

    Tap("SectorLock/Unlock");
    RunFor(1s);
    EXPECT_TRUE(Sees("Not enough coins"));
    EXPECT_EQ(Coins(), 249);
    RunFor(1.5s);
    EXPECT_FALSE(Sees("Not enough coins"));

    SetCoins(250);
    const HexTile& behindTheLock = Service<Map>().GetHexTile({1, 1});
    Tap("SectorLock/Unlock");
    EXPECT_EQ(Coins(), 0);
    // Paying does not lift the fog at once; it clears some time later, within 10 s.
    EXPECT_TRUE(behindTheLock.FogShown());
    EXPECT_TRUE(RunUntil([&] { return !behindTheLock.FogShown(); }, 10s));
    EXPECT_EQ(Shown("SectorLock/"), (Texts{"2400", "Open all tiles first"}));
    EXPECT_EQ(Shown("TilePrice/"), (Texts{"40", "40", "40"}));
}

TEST_F(PricesTest, APointerLeadsToALockOutOfSightAndGoesWithIt) {
    // The rocket's sector lies at q 11, beyond a gap of nine hexes. Its lock is on offer once tile
    // 1 is open, and is then off to the right of the screen.
    Launch({.map = {".* . - - - - - - - - - rocket:2"}, .coins = 500});
    EXPECT_FALSE(Sees("Pin"));
    TapHex({1, 0});
    RunFrames(2);
    ASSERT_TRUE(Sees("Pin"));
    EXPECT_GT(Player::Find("Pin")->rect.min.x, 400);

    Tap("Pin");
    RunFor(1s);
    EXPECT_FALSE(Sees("Pin"));
    Tap("SectorLock/Unlock");
    Service<DragCamera>().MoveCameraToHex(Hex{0, 0});
    RunFrames(2);
    EXPECT_FALSE(Sees("Pin"));
}

}  // namespace
}  // namespace tanwick::game
