/*
 * Drives the map with simulated fingers and a wheel, and checks whether each gesture turns into a
 * building click, a link, an opened tile, a pan or a zoom. Every test starts on the map that the
 * fixture's constructor launches, which also records building clicks from the signal bus. Camera
 * movement is measured through Player::PointOf, whose screen point for a hex shifts as the map
 * moves.
 */
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/input/map_open_input.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

// Column first, then row: {1, 1} is the second entry of the second row, the city. A star in the
// map marks a tile that starts open, which kClosed lacks.
constexpr Hex kForest{0, 0};
constexpr Hex kSawmill{1, 0};
constexpr Hex kMountains{2, 0};
constexpr Hex kCity{1, 1};
constexpr Hex kClosed{0, 1};

class MapInputTest : public GameTest {
protected:
    MapInputTest() {
        Launch({.map = {"forest* sawmill* mountains* . . . . . . . . . . . . . . . .", ". city* . ."}});
        Service<SignalBus>().Subscribe<ClickOnBuildingSignal>(
            this, [this](const ClickOnBuildingSignal& click) { clicked.push_back(click.building.CubePosition()); });
    }

    static bool IsDragging() { return !Service<WorldHierarchyProvider>().connectionPreview->Positions().empty(); }
    static float CameraSize() { return Service<DragCamera>().OrthographicSize(); }

    /// How far the map follows a drag that begins on a hex.
    float PanFrom(Hex hex) {
        // The hex is located again after a drag of 40 pixels to the left, so 40 means that the map
        // followed fully and 0 that it stayed. The camera is not put back afterwards.
        const Vec2 start = Player::PointOf(hex);
        player.Drag(start, start + Vec2(-40, 0));
        return start.x - Player::PointOf(hex).x;
    }

    std::vector<Hex> clicked;
};

TEST_F(MapInputTest, ATapClicksABuildingButBreaksTheLinkBetweenNeighbours) {
    DragLink(kForest, kSawmill);
    DragLink(kSawmill, kCity);
    TapHex(kSawmill);
    TapHex(kMountains);
    EXPECT_TRUE(IsLinked(kForest, kSawmill) && IsLinked(kSawmill, kCity));

    TapLink(kForest, kSawmill);
    TapLink(kSawmill, kCity);
    EXPECT_FALSE(IsLinked(kForest, kSawmill) || IsLinked(kSawmill, kCity));
    // Neither the tap on the mountains nor the two on links counted as a click.
    EXPECT_EQ(clicked, std::vector{kSawmill});
}

TEST_F(MapInputTest, ADragEndsOnTheMiddleOfALinkAtASecondFingerAndAtALossOfFocus) {
    DragLink(kSawmill, kCity);
    // The drag ends 11 pixels off the middle of the link between sawmill and city, and that link
    // must be gone afterwards.
    player.Drag(Player::PointOf(kForest), (Player::PointOf(kSawmill) + Player::PointOf(kCity)) / 2.f + Vec2(0, 11));
    EXPECT_FALSE(IsDragging());
    EXPECT_FALSE(IsLinked(kSawmill, kCity));

    // Leaves the finger down on the sawmill, so that each case below can end the drag in its own
    // way before a link is made.
    const auto dragToTheSawmill = [&] {
        player.Press(Player::PointOf(kForest));
        player.MoveTo(Player::PointOf(kSawmill));
        ASSERT_TRUE(IsDragging());
    };
    dragToTheSawmill();
    player.Press(Player::PointOf(kClosed), 1);
    EXPECT_FALSE(IsDragging());
    // Lifting over the sawmill would finish a link if the drag were still alive; the check after
    // the loss of focus covers this too.
    player.Lift(Player::PointOf(kSawmill));
    player.Lift(Player::PointOf(kClosed), 1);
    EXPECT_FALSE(IsOpen(kClosed));

    dragToTheSawmill();
    player.StayAway(1);
    EXPECT_FALSE(IsDragging());
    EXPECT_FALSE(IsLinked(kForest, kSawmill) || IsLinked(kForest, kCity));

    // Nothing of those presses is left.
    TapHex(kClosed);
    EXPECT_TRUE(IsOpen(kClosed));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(MapInputTest, ALockedMapAnswersOnOneHexOnly) {
    Service<MapOpenInput>().SetOnlyAllowedInput(kClosed);
    DragLink(kForest, kSawmill);
    TapHex(kCity);
    // This tile is closed just like kClosed, so only the lock tells the two apart.
    TapHex({2, 1});
    TapHex(kClosed);
    EXPECT_FALSE(IsLinked(kForest, kSawmill) || IsOpen({2, 1}));
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(IsOpen(kClosed));
}

TEST_F(MapInputTest, DraggingPansFromAnywhereButABuildingAndStopsAtTheEdge) {
    EXPECT_NEAR(PanFrom(kSawmill), 0, 0.1f);
    EXPECT_NEAR(PanFrom(kMountains), 40, 1);
    EXPECT_NEAR(PanFrom(kClosed), 40, 1);
    EXPECT_FALSE(IsOpen(kClosed));

    // The first row has 19 entries, so column 18 is its last.
    const Hex farthest{18, 0};
    ASSERT_TRUE(player.BringIntoView(farthest));
    for (int drag = 0; drag < 3; ++drag) player.Drag({500, 900}, {50, 900});
    // The orthographic size is half the height of the view in world units. With a height of 1000
    // and a size of 5, a unit is 100 pixels, and the last hex would rest 200 pixels from the right
    // edge.
    const float pixelsPerUnit = Global<Screen>().size.y / (2 * CameraSize());
    EXPECT_NEAR(Global<Screen>().size.x - Player::PointOf(farthest).x, 2 * pixelsPerUnit, 1);
}

TEST_F(MapInputTest, TheWheelZoomsWithinItsRangeUnlessTheCameraIsLocked) {
    auto& camera = Service<DragCamera>();
    const auto [smallest, largest] = camera.NearFarOrthographicSize();
    EXPECT_EQ(CameraSize(), 0.6f * largest);

    // Thirty steps either way overshoot the range, so the size lands exactly on its limit and can
    // be compared without a tolerance.
    player.Wheel(Player::PointOf(kClosed), 30);
    EXPECT_EQ(CameraSize(), smallest);
    player.Wheel(Player::PointOf(kForest), -30);
    EXPECT_EQ(CameraSize(), largest);
    EXPECT_FALSE(IsOpen(kClosed));
    EXPECT_TRUE(clicked.empty());

    // The size is at its largest here, so the wheel turns towards the smaller end, where an
    // unlocked camera would have room to move.
    camera.SetMoveCamera(false);
    player.Wheel(Player::PointOf(kClosed), 3);
    EXPECT_EQ(CameraSize(), largest);
    EXPECT_NEAR(PanFrom(kClosed), 0, 0.1f);
}

TEST_F(MapInputTest, TheCameraGlidesToAHexAndStaysWhenThereIsNone) {
    auto& camera = Service<DragCamera>();
    const Hex middle{9, 0};
    camera.MoveCameraToHex(middle, 0.5s);
    RunFor(1s);
    camera.MoveCameraToHex({40, 40});
    ExpectError("Hex not find (40, 40)");
    // Measured after the failed call, so it shows both that the glide arrived and that the unknown
    // hex moved nothing.
    EXPECT_LT(glm::distance(Player::PointOf(middle), Global<Screen>().size / 2.f), 1);
}

}  // namespace
}  // namespace tanwick::game
