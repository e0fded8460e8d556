/*
 * Runs tweens for set spans of time and compares the moved object with values worked out by hand.
 * MoveX() is linear, so its positions are proportional to the time played. Tasks from Completion()
 * tell that a tween is over, and the OnComplete() callbacks tell whether it ran to its finish.
 */
#include "engine/tween/tween.h"

#include <string>

#include "support/engine_test.h"

namespace tanwick {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return moved.LocalPosition().x; }
    Tween MoveX(float x, Seconds duration) { return LocalMoveTo(moved, {x, 0, 0}, duration).SetEase(Ease::Linear); }

    Transform& moved = Root().AddChild("moved").transform();
};

TEST_F(TweenTest, TakesItsStartAtFirstPlayAndEndsExactly) {
    const Tween tween = LocalMoveTo(moved, {0.3f, 0, 0}, 1s).SetDelay(1s);
    moved.SetLocalPosition({100.3f, 0, 0});
    RunFor(1.5s);
    // Half a second into the move the default ease has covered 75 of the 100 units, counted from
    // 100.3 and not from 0, where the object was when the tween was made.
    EXPECT_NEAR(X(), 25.3f, 0.01f);
    RunFor(0.5s);
    EXPECT_EQ(X(), 0.3f);
    EXPECT_FALSE(tween.IsActive());

    float reported = 0;
    TweenValue(*this, 7, 7, 0s, [&](float value) { reported = value; });
    RunFrames();
    EXPECT_EQ(reported, 7);
}

TEST_F(TweenTest, LoopsAndFollowsASpeed) {
    const Tween tween = MoveX(10, {}).SetSpeed(5).SetLoops(2, LoopType::Yoyo);
    RunFor(2.5s);
    // 10 units at speed 5 take 2 seconds, so this is half a second into the way back: 10 - 2.5.
    EXPECT_NEAR(X(), 7.5f, 0.01f);
    RunFor(1.5s);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AKillOrItsTargetsEndCompletesTheAwaitButNotTheTween) {
    int completions = 0;
    const Task<> killed = MoveX(1, 1s).SetId("move").OnComplete([&] { ++completions; }).Completion();
    const Task<> orphaned = ScaleTo(moved, 2, 1s).OnComplete([&] { ++completions; }).Completion();
    KillTweens(moved.gameObject(), "move");
    RunFrames();
    EXPECT_TRUE(killed.Succeeded());
    EXPECT_TRUE(orphaned.IsRunning());

    moved.gameObject().Destroy();
    RunFor(2s);
    EXPECT_TRUE(orphaned.Succeeded());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInEveryLoop) {
    std::string calls;
    Sequence(*this)
        .Append(MoveX(10, 1s))
        .Join(ScaleTo(moved, 3, 0.5s))
        .AppendInterval(1s)
        .AppendCallback([&] { calls += 'm'; })
        .Append(MoveX(30, 1s))
        .AppendCallback([&] { calls += 'e'; })
        .SetLoops(2);
    RunFor(2.5s);
    EXPECT_NEAR(X(), 20, 0.01f);
    EXPECT_EQ(moved.LocalScale(), Vec3(3));
    RunFor(1s);
    // A loop takes 1 + 1 + 1 seconds, since the joined scaling runs beside the first move. At 3.5
    // seconds the second loop is half way from 0 to 10; had it started from 30, x would be 20.
    EXPECT_NEAR(X(), 5, 0.01f);
    RunFor(3s);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(calls, "meme");
}

TEST_F(TweenTest, AHeldPunchReturnsToRestEachTimeItIsRestarted) {
    // Hold() keeps the finished tween for Restart(). After 0.1 of 0.2 seconds the single swing is
    // at its peak, 1 + 0.5.
    const Tween punch = PunchScale(moved, Vec3(0.5f), 0.2s, 1).Hold();
    for (int round = 0; round < 2; ++round) {
        RunFor(1s);
        EXPECT_EQ(moved.LocalScale(), Vec3(1));
        punch.Restart();
        RunFor(0.1s);
        EXPECT_NEAR(moved.LocalScale().x, 1.5f, 0.01f);
    }
}

TEST(CurveTest, PassesItsKeysAndStaysWithinThem) {
    const Curve curve{{0, 0}, {0.2f, 1.2f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.2f);
    EXPECT_EQ(curve.Evaluate(5), 1);
    // The curve must not swing above its highest key, 1.2; the small margin is for rounding.
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.2001f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

}  // namespace
}  // namespace tanwick
