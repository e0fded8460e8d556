/*
 * Feeds touches, wheel turns, keys and text into the input and checks what its listeners see in
 * each frame. The fixture writes down finger events together with the finger count, and multiplies
 * a view size by every pinch ratio. SideList plays the part of the interface, so touches that
 * start on it are marked. Events posted to the host take effect only as frames run, and the player
 * helper imitates a user's gestures.
 */
#include "engine/input/input.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/input/drag_to_pan.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = TouchEvent::Phase;

/// A list that covers the left edge of the screen.
struct SideList : Owner, PointerReceiver {
    bool Covers(Vec2 point) override { return point.x < 100; }
    void OnFingerDown(const Finger&) override { ++presses; }
    void OnFingerMove(const Finger&) override {}
    void OnFingerUp(const Finger&) override {}
    // The answer says whether the wheel was used here; if so, no pinch is made of it.
    bool OnWheel(Vec2 point, float) override { return Covers(point); }

    int presses = 0;
};

class InputTest : public EngineTest {
protected:
    InputTest() {
        input.SetReceiver(list);
        input.FingerDown.Subscribe(this, [this](const Finger& finger) { Note("down", finger); });
        input.FingerUp.Subscribe(this, [this](const Finger& finger) {
            // Cancelled is asked first, so a finger that is taken away is never noted as a tap or
            // a plain lift.
            Note(finger.cancelled ? "cancel" : finger.tap ? "tap" : "up", finger);
        });
        // Without two fingers there is no ratio, and the factor 1 leaves the size alone.
        input.FingerUpdate.Subscribe(this, [this] { viewSize *= input.PinchRatio().value_or(1); });
    }

    /// What happened, and how many fingers there were at that moment.
    void Note(std::string_view what, const Finger& finger) {
        // The finger being lifted still counts at this moment, so a single touch ends as "up 1"
        // and not "up 0".
        seen.push_back(fmt::format("{} {}{}", what, input.FingerCount(), finger.startedOverInterface ? " ui" : ""));
    }
    // Empties the list as well, so each check covers only what came after the one before.
    std::vector<std::string> Seen() { return std::exchange(seen, {}); }

    static constexpr Vec2 kMiddle{270, 480};

    Input& input = Global<Input>();
    SideList list;
    std::vector<std::string> seen;
    float viewSize = 1;
};

TEST_F(InputTest, ATapIsShortAndHardlyMoves) {
    player.Press(kMiddle);
    player.MoveTo(kMiddle + Vec2(3, 3));
    player.Lift(kMiddle + Vec2(3, 3));
    EXPECT_THAT(Seen(), ElementsAre("down 1", "tap 1"));

    player.Press(kMiddle);
    RunFor(1s);
    player.Lift(kMiddle);
    EXPECT_THAT(Seen(), ElementsAre("down 1", "up 1"));

    player.Press({50, 50});
    // The finger returns to where it began, so comparing only start and end would take this for a
    // tap; the way travelled in between has to count.
    player.MoveTo(kMiddle);
    player.MoveTo({50, 50});
    player.Lift({50, 50});
    EXPECT_THAT(Seen(), ElementsAre("down 1 ui", "up 1 ui"));
    EXPECT_EQ(input.FingerCount(), 0);
}

TEST_F(InputTest, EventsOfOneFrameAreSpreadSoThatEachStageIsSeen) {
    input.TextTyped.Subscribe(this, [this](const std::string& text) { seen.push_back(text); });
    host.Post(TouchEvent{0, Phase::Down, kMiddle});
    host.Post(TouchEvent{0, Phase::Up, {400, 400}});
    host.Post(TouchEvent{0, Phase::Down, kMiddle});
    host.Post(TouchEvent{0, Phase::Up, kMiddle});
    host.Post(TextEvent{"typed"});

    RunFrames();
    EXPECT_EQ(input.PointerPosition(), kMiddle);
    RunFrames();
    // In the second frame the finger is still down but already at the place of its release, so
    // listeners can see the last move before the lift.
    ASSERT_EQ(input.FingerCount(), 1);
    EXPECT_EQ(input.Fingers()[0]->position, Vec2(400, 400));
    RunFrames(4);
    // The first touch jumps far from its start and ends as "up", the second stays put and is a
    // tap. The text waits its turn behind the touches.
    EXPECT_THAT(Seen(), ElementsAre("down 1", "up 1", "down 1", "tap 1", "typed"));
}

TEST_F(InputTest, TwoFingersPinchUnlessMultiTouchIsOff) {
    player.Press({200, 480}, 1);
    EXPECT_FALSE(input.PinchRatio());
    player.Press({300, 480}, 2);
    player.MoveTo({400, 480}, 2);
    // The distance grew from 100 to 200, and the ratio is old over new: 100 / 200 = 0.5. Spreading
    // the fingers thus makes the view smaller.
    EXPECT_EQ(input.PinchRatio(), 0.5f);
    player.Lift({400, 480}, 2);
    EXPECT_THAT(Seen(), ElementsAre("down 1", "down 2", "up 2"));

    input.SetMultiTouchEnabled(false);
    // Finger 1 is still down, so this would be a second finger and is ignored from press to lift.
    player.Press({300, 480}, 2);
    player.Lift({300, 480}, 2);
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(InputTest, TheWheelIsAPinchThatNeverCountsAsOneFingerOrPressesTheInterface) {
    player.Wheel(kMiddle, 2);
    // Both made-up fingers are there before the first is announced, so no listener takes the wheel
    // for a one-finger drag.
    EXPECT_THAT(Seen(), ElementsAre("down 2", "down 2", "up 2", "up 2"));
    EXPECT_LT(viewSize, 0.9f);
    player.Wheel(kMiddle, -2);
    EXPECT_NEAR(viewSize, 1, 1e-3);
    EXPECT_EQ(list.presses, 0);

    Seen();
    // The point lies on the list, which uses the wheel itself.
    player.Wheel({50, 50}, 1);
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(InputTest, TheWheelAndARealFingerKeepOutOfEachOthersWay) {
    host.Post(WheelEvent{kMiddle, 5});
    RunFrames(2);
    player.Press(kMiddle);
    RunFrames();
    host.Post(WheelEvent{kMiddle, 5});
    RunFrames();
    player.Lift(kMiddle);
    // The first wheel's fingers are lifted before the real one goes down, and the wheel turned
    // during the touch leaves no trace.
    EXPECT_THAT(Seen(), ElementsAre("down 2", "down 2", "up 2", "up 2", "down 1", "tap 1"));
}

TEST_F(InputTest, FingersAreCancelledByLossOfFocusAndByASceneChange) {
    player.Press(kMiddle);
    player.StayAway(1);
    player.Lift(kMiddle);
    EXPECT_THAT(Seen(), ElementsAre("down 1", "cancel 1"));

    Scenes().Register("Next", [](GameObject&) {});
    // The scene changes only once a frame runs, so the press is still seen and then cancelled. The
    // later move and lift belong to no finger and stay silent.
    Scenes().Load("Next");
    player.Press(kMiddle);
    player.MoveTo({0, 0});
    player.Lift({0, 0});
    EXPECT_THAT(Seen(), ElementsAre("down 1", "cancel 1"));
}

TEST_F(InputTest, EachBackKeyLastsOneFrame) {
    host.Post(KeyEvent{Key::Escape});
    host.Post(KeyEvent{Key::Escape});
    // Two keys posted together are spread over two frames, and the third frame is free again.
    for (const bool pressed : {true, true, false}) {
        RunFrames();
        EXPECT_EQ(input.BackPressed(), pressed);
    }
}

TEST_F(InputTest, PanningKeepsTheGroundUnderTheFingerAndGlidesToRest) {
    auto& camera = Root().AddComponent<Camera>();
    camera.transform().SetPosition({0, 20, -20});
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    auto& pan = Root().AddComponent<DragToPan>();
    input.FingerDown.Subscribe(&pan, &DragToPan::AddFinger);
    const Vec3 ground = *camera.ScreenPointToRay(kMiddle).AtHeight();

    player.Drag(kMiddle, {400, 200});
    RunFor(1s);
    // The grabbed ground point has followed the finger to (400, 200), and a second later it is
    // still there, so this drag leaves no glide.
    EXPECT_NEAR(camera.WorldToScreenPoint(ground).x, 400, 0.5);
    EXPECT_NEAR(camera.WorldToScreenPoint(ground).y, 200, 0.5);
    EXPECT_EQ(camera.transform().Position().y, 20);

    player.Press({400, 200});
    player.MoveTo({350, 200});
    player.Lift({350, 200});
    RunFor(2s);
    const Vec3 rest = camera.transform().Position();
    // The finger let go at 350. More than 10 pixels beyond that can come only from the glide.
    EXPECT_LT(camera.WorldToScreenPoint(ground).x, 340);
    RunFrames();
    // Compared exactly: at rest the camera must not creep by even a rounding step.
    EXPECT_EQ(camera.transform().Position(), rest);
}

}  // namespace
}  // namespace tanwick
