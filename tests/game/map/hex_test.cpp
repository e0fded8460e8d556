/*
 * Checks the hex arithmetic without a scene: validation, rounding, line drawing, conversions and
 * the numbering of corners and neighbours. A last test runs the layout component on real game
 * objects. Cube coordinates must add up to zero, and the expected values rest on that rule.
 */
#include "game/map/hex/hex.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "game/map/hex/grid_coords.h"
#include "game/map/hex/hex_layout.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

TEST(Hex, RefusesCoordinatesOffThePlane) {
    EXPECT_THROW(Hex(1, 1, 1), std::invalid_argument);
    // A sum of 1.5 is refused while 0.5 passes, so the check on fractional coordinates allows some
    // deviation. Direction 6 is one past the last valid index.
    EXPECT_THROW(FractionalHex(1.5, 0, 0), std::invalid_argument);
    EXPECT_NO_THROW(FractionalHex(0.5, 0, 0));
    EXPECT_THROW(Hex::Direction(6), std::out_of_range);
    EXPECT_THROW(OffsetCoord::QoffsetFromCube(0, {}), std::invalid_argument);
}

TEST(Hex, RoundsHalvesToEvenAndMendsTheLargestError) {
    // Halves go to the even number, so 1.5 and 2.5 both become 2. When the rounded parts no longer
    // add up to zero, the one with the largest error is recomputed: (0.4, 0.3, -0.7) rounds to (0,
    // 0, -1), q is furthest off and becomes 1. On a tie the later coordinate gives way, as the two
    // cases after it show.
    const std::pair<FractionalHex, Hex> cases[] = {
        {{0.5, -0.5, 0}, {0, 0}},   {{1.5, -1.5, 0}, {2, -2}},  {{2.5, -2.5, 0}, {2, -2}},
        {{0.4, 0.3, -0.7}, {1, 0}}, {{0.4, 0.4, -0.8}, {0, 1}}, {{-0.8, 0.4, 0.4}, {-1, 0}},
    };
    for (const auto& [point, hex] : cases) EXPECT_EQ(point.HexRound(), hex) << point.q << ", " << point.r;
}

TEST(Hex, DrawsALineFromEndToEnd) {
    // A line of no length has zero steps and must still yield its single hex.
    EXPECT_EQ(FractionalHex::HexLinedraw({3, 4}, {3, 4}), (std::vector<Hex>{{3, 4}}));
    // The ends are five steps apart, which makes six hexes. q grows by 0.2 a step and turns from 0
    // to 1 between 0.4 and 0.6.
    EXPECT_EQ(FractionalHex::HexLinedraw({0, 0}, {1, -5}),
              (std::vector<Hex>{{0, 0}, {0, -1}, {0, -2}, {1, -3}, {1, -4}, {1, -5}}));
}

TEST(Hex, EveryConversionHasItsInverse) {
    const Layout layouts[] = {{}, {Layout::flat, {10, 15}, {35, 71}}};
    for (const Hex hex : {Hex(3, 4), Hex(-3, 1), Hex(2, -5)}) {
        // HexRound absorbs the floating-point error of the way to pixels and back.
        for (const Layout& layout : layouts) EXPECT_EQ(layout.PixelToHex(layout.HexToPixel3(hex)).HexRound(), hex);
        // Offset conversions depend on whether a row or column is odd, and the samples include
        // negative odd coordinates, where a plain remainder would turn negative.
        for (const int offset : {OffsetCoord::EVEN, OffsetCoord::ODD}) {
            EXPECT_EQ(OffsetCoord::QoffsetToCube(offset, OffsetCoord::QoffsetFromCube(offset, hex)), hex);
            EXPECT_EQ(OffsetCoord::RoffsetToCube(offset, OffsetCoord::RoffsetFromCube(offset, hex)), hex);
        }
        EXPECT_EQ(DoubledCoord::QdoubledFromCube(hex).QdoubledToCube(), hex);
        EXPECT_EQ(DoubledCoord::RdoubledFromCube(hex).RdoubledToCube(), hex);
        EXPECT_EQ(hex.RotateLeft().RotateRight(), hex);
    }
}

TEST(Hex, ANeighbourLiesBeyondTheEdgeOfTheSameNumber) {
    const Layout layout;
    const auto corners = layout.PolygonCorners({0, 0});
    const auto neighbours = Hex().Neighbours();
    EXPECT_LT(glm::distance(corners[0], {0.8660254f, 0.5f}), 1e-6f);
    for (int edge = 0; edge < Hex::kSides; ++edge) {
        // The sum of an edge's two corners is twice its midpoint, which is the centre of the hex
        // across that edge. The modulo pairs corner 5 with corner 0.
        const Vec2 beyond = corners[edge] + corners[(edge + 1) % Hex::kSides];
        EXPECT_LT(glm::distance(layout.HexToPixel(neighbours[edge]), beyond), 1e-6f) << edge;
    }
}

using HexLayoutTest = EngineTest;

TEST_F(HexLayoutTest, PlacesInactiveDescendantsToo) {
    auto& layout = Root().AddChild("Grid").AddComponent<HexLayout>();
    // The prop is a grandchild of the layout and is created switched off, so a walk over direct or
    // active children would miss it.
    auto& prop = layout.gameObject().AddChild("Props").AddChild("Prop", false).AddComponent<HexLayoutable>();
    prop.SetCubePosition(Hex(0, 1));

    layout.LayoutChildren();

    EXPECT_EQ(prop.transform().Position(), Vec3(0.8660254f, 0, 1.5f));
}

}  // namespace
}  // namespace tanwick::game
