/*
 * Checks which edges and shore props MapBorders gives to small hand-made maps. The fixture builds
 * real tiles under a layout, records them in the tile list and passes that list to the static
 * update functions. The tests then read the edges back as strings of direction digits and collect
 * the props from the scene root. Direction 0 points towards greater q and direction 3 the opposite
 * way.
 */
#include <string>
#include <vector>

#include "game/map/borders/hex_border_config.h"
#include "game/map/borders/map_borders.h"
#include "game/map/tiles/hex_tile.h"
#include "game/map/tiles/tile_border.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

class BordersTest : public EngineTest {
protected:
    /// Every sector but the first is locked.
    HexTile& AddTile(Hex hex, int sector = 1) {
        // The tile is placed, given its sector and initialised before it joins the list that the
        // update functions walk.
        HexTile& tile = Instantiate(HexTile::Build, layout.gameObject());
        tile.SetCubePosition(hex);
        tile.SetSector(sector);
        tile.Init(sector > 1);
        tiles.Add(hex, &tile);
        return tile;
    }

    /// The directions of the edges that show.
    static std::string Edges(const TileBorder& border) {
        // Digits come in ascending order, so a border with all its edges reads "012345" and a
        // hidden one is an empty string.
        std::string shown;
        for (int direction = 0; direction < Hex::kSides; ++direction) {
            if (border.EdgeShown(direction)) shown += std::to_string(direction);
        }
        return shown;
    }

    static std::vector<HexLayoutable*> Props() {
        std::vector<HexLayoutable*> props;
        // Looks at direct children of the root only. The tiles hang under "Grid" and are therefore
        // not mistaken for props.
        for (const GameObject& object : Root().Children()) {
            if (auto* prop = object.GetComponent<HexLayoutable>()) props.push_back(prop);
        }
        return props;
    }

    HexLayout& layout = Root().AddChild("Grid").AddComponent<HexLayout>();
    MapBorders::Tiles tiles;
    BaseHexBorderConfig config{.waterSnowObjects = {"snow_stones"}};
};

TEST_F(BordersTest, SectorsAreEdgedAndLockedOnesCarrySnowUntilTheyAreUnlocked) {
    const HexTile& first = AddTile({0, 0});
    HexTile& locked = AddTile({1, 0}, 2);
    AddTile({2, 0}, 2);
    MapBorders::UpdateBorders(tiles);
    // The first tile is alone in its sector, so all six edges show. Its water lacks edge 0,
    // because a tile lies there even though that tile is locked.
    EXPECT_EQ(Edges(first.TileBorder()), "012345");
    EXPECT_EQ(Edges(first.SnowTileBorder()), "");
    EXPECT_EQ(Edges(first.Water()), "12345");
    // Edge 0 is missing since (2, 0) belongs to the same sector.
    EXPECT_EQ(Edges(locked.SnowTileBorder()), "12345");

    // Only one tile of sector 2 is unlocked, and its edges move from the snow border to the plain
    // one. Edge 0 stays hidden, as the sector decides it and not the lock.
    locked.SetLocked(false);
    MapBorders::UpdateBorders(tiles);
    EXPECT_EQ(Edges(locked.TileBorder()), "12345");
    EXPECT_EQ(Edges(locked.SnowTileBorder()), "");
}

TEST_F(BordersTest, TheOpenAreaIsOutlinedOnBothSidesWhateverTheOrderOfTheTiles) {
    HexTile& left = AddTile({0, 0});
    HexTile& middle = AddTile({1, 0});
    const HexTile& right = AddTile({2, 0});
    middle.RestoreOpen();
    MapBorders::UpdateOpenTilesBorders(tiles);
    EXPECT_EQ(Edges(left.TileBorderWithOpenTiles()), "0");
    EXPECT_EQ(Edges(middle.TileBorderWithOpenTiles()), "03");
    EXPECT_EQ(Edges(right.TileBorderWithOpenTiles()), "3");

    // Opening the left tile also has to clear edges drawn by the first update: its own edge 0 and
    // edge 3 of the middle tile.
    left.RestoreOpen();
    MapBorders::UpdateOpenTilesBorders(tiles);
    EXPECT_EQ(Edges(left.TileBorderWithOpenTiles()), "");
    EXPECT_EQ(Edges(middle.TileBorderWithOpenTiles()), "0");
}

TEST_F(BordersTest, ShorePropsSkipPlacesAndLeanTowardsTheirTile) {
    AddTile({0, 0});
    // The lone tile has six empty places around it. Using one and skipping two leaves the places
    // in directions 0 and 3, hence two props.
    config.skipTilesCount = 2;
    MapBorders::UpdateMapBorderSnow(tiles, config, layout);

    const auto props = Props();
    ASSERT_EQ(props.size(), 2);
    EXPECT_EQ(Hex(props[1]->CubePosition()), Hex(-1, 0));
    // The place in direction 0 has its centre at x = sqrt(3). The prop stands at 0.7 of that,
    // drawn 30 percent of the way to the tile.
    EXPECT_NEAR(props[0]->transform().Position().x, 0.7 * Layout::kRoot3, 1e-5);
    EXPECT_FLOAT_EQ(props[0]->transform().Position().y, -0.25f);
}

TEST_F(BordersTest, ALakeHasAShoreAndLockedSectorsPutPropsOnTheirNeighbours) {
    for (const Hex hex : Hex(0, 0).Neighbours()) AddTile(hex, hex == Hex(1, 0) ? 2 : 1);
    // The ring of six tiles touches 12 empty places outside and encloses one, the hole at (0, 0).
    EXPECT_EQ(MapBorders::GetTilesWithoutNeighbours(tiles).size(), 12 + 1);

    MapBorders::UpdateMapRegionSnow(tiles, config, layout);
    const auto props = Props();
    ASSERT_EQ(props.size(), 2);
    // Of the ring, only (1, -1) and (0, 1) touch the locked tile at (1, 0), and the props go onto
    // these unlocked neighbours.
    EXPECT_EQ(Hex(props[0]->CubePosition()), Hex(1, -1));
    EXPECT_EQ(Hex(props[1]->CubePosition()), Hex(0, 1));
}

}  // namespace
}  // namespace tanwick::game
