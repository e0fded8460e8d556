/*
 * Plays clips on the test's own clock and checks the values they set and the events they call,
 * once under an Animator's flag and once in a looping Animation.
 */
#include "engine/animation/animation.h"

#include "support/engine_test.h"

namespace tanwick {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AnAnimatorFollowsItsFlagAlsoFromItsOwnEvent) {
    // Lies outside the clips' values, so the 0 expected below shows that a clip has already set
    // it.
    float lid = -1;
    const auto setLid = [&](float value) { lid = value; };
    // The event captures this variable by reference and reads it only when it fires, long after
    // the assignment below.
    Animator* animator = nullptr;
    animator = &Root().AddChild("chest").AddComponent<Animator>(
        "open", Clip(1s).Track({}, setLid).At(1, [&] { animator->SetBool("open", false); }),
        Clip(1s).Track({{0, 1}, {1, 0}}, setLid));
    EXPECT_EQ(lid, 0);

    animator->SetBool("open", true);
    RunFor(0.75s);
    EXPECT_NEAR(lid, 0.75f, 0.01f);
    RunFor(2s);
    EXPECT_FALSE(animator->GetBool("open"));
    EXPECT_EQ(lid, 0);
}

TEST_F(AnimationTest, ALoopCallsItsEventOnceInEveryRound) {
    int calls = 0;
    Root().AddChild("marker").AddComponent<Animation>(Clip(0.25s).At(0, [&] { ++calls; }).Looping(),
                                                      Animation::Begins::OnEnable);
    RunFor(2.4s);
    // Rounds begin at 0, 0.25 and so on up to 2.25 seconds, which makes ten within 2.4.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace tanwick
