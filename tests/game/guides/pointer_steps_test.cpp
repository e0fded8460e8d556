/*
 * Checks that a guide pointer made from a template adds its rotation to the template's own,
 * follows a moving anchor and is gone after a revert.
 */
#include "game/guides/steps/pointer_steps.h"

#include "game/guides/canvas/guide_hand.h"
#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using PointerStepsTest = EngineTest;

TEST_F(PointerStepsTest, APointerTurnsFromItsTemplatesRotationAndFollowsItsAnchor) {
    Vec2 anchor{100, 200};
    const auto tilted = [](GameObject& object) -> GuideHand& {
        object.SetName("Tilted");
        object.transform().SetLocalEulerAngles({0, 0, 30});
        return object.AddComponent<GuideHand>(GuideHand::Gesture::Tap);
    };
    InstantiateObject step(
        tilted, InstantiateObject::Options{
                    .y = 50.f, .zRotation = 90, .xy = [&] { return anchor; }, .updatePositionEveryFrame = true});
    step.Start();
    const Transform& pointer = Root().Find("Tilted")->transform();
    // The template's 30 degrees plus the option's 90. The fixed y of 50 replaces the anchor's, so
    // only x follows it from 100 to 300.
    EXPECT_NEAR(pointer.LocalEulerAngles().z, 120, 0.01f);
    EXPECT_EQ(Vec2(pointer.Position()), Vec2(100, 50));

    anchor = {300, 400};
    RunFrames(2);
    EXPECT_EQ(Vec2(pointer.Position()), Vec2(300, 50));
    step.Revert();
    RunFrames();
    // Inactive objects are searched too, so a pointer that was merely hidden would fail.
    EXPECT_FALSE(Root().Find("Tilted", Search::IncludeInactive));
}

}  // namespace
}  // namespace tanwick::game
