/*
 * Plays guides for the goals and upgrades windows as a player would, by following the hand on the
 * screen, while the state beneath them changes. Each test sets up a level with a single guide
 * left, launches it, waits until the guide runs and then interferes or stops obeying. The guide
 * must still end and count as complete.
 */
#include "drive/guide_hint.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/guides/guide_manager.h"
#include "game/progression/goals/goal_service.h"
#include "support/game_test.h"

namespace tanwick::game {
namespace {

using drive::RunningGuide;
using drive::ShownHand;

class HudGuidesTest : public GameTest {
protected:
    HudGuidesTest() { isNewPlayer = true; }

    /// Until the guide ends; false when the hand leads nowhere.
    bool FollowGuide() {
        // Gives up after 20 turns of 0.6 seconds, 12 seconds in all, so a stuck guide fails
        // instead of hanging the test. A turn without a hand only waits, as the guide may be
        // between two steps.
        for (int turn = 0; turn < 20 && RunningGuide(); ++turn) {
            if (ShownHand() && !player.FollowHand()) return false;
            RunFor(0.6s);
        }
        return !RunningGuide();
    }

    FixtureLevel level{.map = {"forest* .* city* . . ."}};
};

TEST_F(HudGuidesTest, TheGoalsGuideEndsWhenTheGoalWasClaimedMeanwhile) {
    level.goals = R"([
        {"type": "SellResourceNTimesToCity", "targetValueN": 1, "resourceType": "tree",
         "reward": {"currency": "coins", "amount": 50}},
        {"type": "SellResourceNTimesToCity", "targetValueN": 99, "resourceType": "tree",
         "reward": {"currency": "coins", "amount": 50}}])";
    level.guidesLeft = {"GoalsGuide"};
    Launch(level);
    DragLink({0, 0}, {2, 0});
    ASSERT_TRUE(RunUntil([] { return RunningGuide() == "GoalsGuide"; }));
    auto& goals = Service<GoalService>();
    // Claims the reward before the hand gets to it. The goal left needs 99 sales, so the guide has
    // no completed goal to point at any more.
    goals.FinishGoal(*goals.FirstGoal());
    EXPECT_FALSE(goals.IsAnyGoalCompleted());

    EXPECT_TRUE(FollowGuide());
    EXPECT_TRUE(Service<GuideManager>().IsGuideComplete(GuidesType::GoalsGuide));
    Tap("Close");
    RunFor(0.6s);
    Service<GlobalResourceStorage>().AccrueMoney(100, "Test");
    // Opening a hex shows that the finished guide no longer holds back taps on the map.
    TapHex({3, 0});
    EXPECT_TRUE(IsOpen({3, 0}));
}

TEST_F(HudGuidesTest, TheGoalsGuideKeepsToTheRowItChoseWhenAGoalAboveIsCompletedMeanwhile) {
    level.goals = R"([
        {"type": "AccumulateNCoins", "targetValueN": 5000, "reward": {"currency": "coins", "amount": 50}},
        {"type": "SellResourceNTimesToCity", "targetValueN": 1, "resourceType": "tree",
         "reward": {"currency": "coins", "amount": 50}}])";
    level.guidesLeft = {"GoalsGuide"};
    Launch(level);
    DragLink({0, 0}, {2, 0});
    ASSERT_TRUE(RunUntil([] { return RunningGuide() == "GoalsGuide" && ShownHand(); }));
    ASSERT_TRUE(player.FollowHand());
    RunFor(0.6s);
    // Completes the goal above after the guide has chosen the lower row. A guide that looked for
    // the first completed goal again would now switch to the wrong one.
    Service<GlobalResourceStorage>().AccrueMoney(5000, "Test");
    RunFor(0.6s);
    auto& goals = Service<GoalService>();
    ASSERT_TRUE(goals.FirstGoal()->GoalData().isCompleted);

    EXPECT_TRUE(FollowGuide());
    // Index 0 still being first means that the upper goal was not claimed.
    EXPECT_EQ(goals.FirstGoal()->GoalData().itemIndex, 0) << "the goal above is left to the player";
}

TEST_F(HudGuidesTest, TheSoftUpgradesGuideLeavesARowThatCannotBePaidForAndLetsTheWindowClose) {
    // The price is far beyond what the player has, so the hand has no row to lead to once the
    // window is open.
    level.upgrades = R"([{"id": 1, "type": "GeneratorSpeed", "resource": "tree", "x": 5, "price": 99000000}])";
    level.guidesLeft = {"SoftUpgradesGuide"};
    Launch(level);
    ASSERT_TRUE(RunUntil([] { return RunningGuide() == "SoftUpgradesGuide" && ShownHand(); }));
    ASSERT_TRUE(player.FollowHand());
    RunFor(0.6s);
    EXPECT_FALSE(ShownHand());
    Tap("Close");
    RunFor(0.6s);
    EXPECT_FALSE(RunningGuide());
    EXPECT_TRUE(Service<GuideManager>().IsGuideComplete(GuidesType::SoftUpgradesGuide));
}

}  // namespace
}  // namespace tanwick::game
