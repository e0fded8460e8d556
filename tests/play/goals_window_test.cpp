/*
 * Drives the window that lists a level's goals, from opening it to claiming rewards and leaving
 * for the next level. Small generated levels give goals whose sums lie below or above the player's
 * 100 coins, which decides what can be claimed at once. The tests read the rows as one line of
 * progress and as a list of heights, so that both the contents and the finished animations can be
 * compared. Two tests share a played-through level and then disturb the departure from it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/views/goal_item_view_provider.h"
#include "game/progression/goals/views/goal_popup_controller.h"
#include "support/game_test.h"
#include "support/screenshots.h"

namespace tanwick::game {
namespace {

constexpr Hex kRocket{1, 0};

/// One goal for each of these sums of coins, of which the player has 100.
FixtureLevel LevelWith(const std::vector<int>& sums, const std::string& rocket = "rocket*") {
    std::vector<std::string> goals;
    goals.reserve(sums.size());
    for (const int sum : sums) {
        // The size is read before the new goal is added, so the first, third and fifth goals pay 7
        // stars and the second and fourth 7 crystals. A test can tell by the currency which goal
        // was paid.
        goals.push_back(fmt::format(
            R"({{"type": "AccumulateNCoins", "targetValueN": {}, "reward": {{"currency": "{}", "amount": 7}}}})", sum,
            goals.size() % 2 ? "crystals" : "star"));
    }
    return {.map = {"forest* " + rocket + " .*", ".* city* ."}, .goals = fmt::format("[{}]", fmt::join(goals, ","))};
}

class GoalsWindowTest : public GameTest {
protected:
    static GlobalResourceStorage& Wallet() { return Service<GlobalResourceStorage>(); }
    static bool IsShown() { return Root().Find("GoalPopup") != nullptr; }
    static int LevelIndex() { return Service<GameLevelService>().CycledIndex(); }

    /// Those that have a size, from the top.
    static std::vector<GoalItemViewProvider*> Rows() {
        auto rows = Root().GetComponentsInChildren<GoalItemViewProvider>();
        std::erase_if(rows, [](const auto* row) { return row->transform().LocalScale().x == 0; });
        // The height is negated so that the highest row comes first and row 0 is the top one.
        std::ranges::sort(rows, {}, [](const auto* row) { return -row->transform().Position().y; });
        return rows;
    }

    static std::vector<float> Heights() {
        std::vector<float> heights;
        // Heights are relative to the parent, so they show how rows move within the list and not
        // where the window stands.
        for (const auto* row : Rows()) heights.push_back(row->transform().LocalPosition().y);
        return heights;
    }

    /// Waiting and hiding ones too.
    static int AllRows() { return static_cast<int>(Root().GetComponentsInChildren<GoalItemViewProvider>().size()); }

    /// Each row's progress, with a "!" where it can be claimed.
    static std::string Progress() {
        std::string progress;
        for (const auto* row : Rows()) {
            progress += progress.empty() ? "" : " ";
            progress += row->gameObject().Find("Bar")->GetComponentInChildren<Text>()->GetText();
            progress += row->FinishButton().Interactable() ? "!" : "";
        }
        return progress;
    }

    void OpenWindow() {
        TapHex(kRocket);
        RunFor(0.3s);
        ASSERT_TRUE(IsShown());
    }

    // The rows are looked up afresh, so a number means the place at this moment, which shifts as
    // claimed rows vanish. A number past the last visible row throws. The tap is a real one, so it
    // does nothing where the button cannot be pressed.
    void Claim(int row) { player.Tap(Vec2(Rows().at(row)->FinishButton().transform().Position())); }

    void FinishTheLevel() {
        // The third level is there to expose a double step: one advance too many would end at
        // index 2 instead of 1.
        UseLevels({LevelWith({1, 2}), LevelWith({500, 600}), LevelWith({700})});
        CompleteGuides();
        Launch();
        OpenWindow();
        EXPECT_FALSE(player.Tap("NextLevel"));
        Claim(0);
        Claim(1);
        RunFor(2s);
        ShotOnRequest("goals_chest");
        EXPECT_TRUE(Sees("ALL GOALS COMPLETED!") && Sees("2/2"));
        Tap("CLAIM");
        Tap("Skip");
        Tap("GET");
        RunFor(0.3s);
        ShotOnRequest("goals_next_level");
        // Counted after the chest has paid and before the departure, so that the next level can
        // show that nothing was lost or paid twice.
        crystals = Wallet().Keys().Count();
        stars = Wallet().Star().Count();
        Tap("NextLevel");
        EXPECT_FALSE(IsShown());
    }

    void ExpectTheSecondLevel() {
        EXPECT_EQ(LevelIndex(), 1);
        EXPECT_EQ(Wallet().Keys().Count(), crystals);
        EXPECT_EQ(Wallet().Star().Count(), stars);
        OpenWindow();
        EXPECT_EQ(Progress(), "100/500 100/600");
        EXPECT_FALSE(player.Tap("NextLevel"));
    }

    int crystals = 0;
    int stars = 0;
};

TEST_F(GoalsWindowTest, GoalsComeThreeAtATimeAreClaimedAndSurviveARestart) {
    Launch(LevelWith({20000, 50, 200, 60, 300}));
    TapHex({1, 1});
    Tap("Buttons/Goals");
    RunFor(0.3s);
    ShotOnRequest("goals_window");
    EXPECT_FALSE(Root().Find("CityPopup"));
    EXPECT_EQ(Progress(), "100/20K 100/50! 100/200");
    EXPECT_EQ(&Service<GoalPopupController>().FirstCompletedGoalItemView(), Rows()[1]);
    const std::vector<float> places = Heights();

    // The top goal wants 20000 coins, so this claim must pay nothing. The next one is the level's
    // second goal, which pays 7 crystals, and the stars stay at 0.
    Claim(0);
    Claim(1);
    EXPECT_EQ(Wallet().Keys().Count(), 7);
    EXPECT_EQ(Wallet().Star().Count(), 0);
    // The gap closes before the new row comes.
    ASSERT_TRUE(RunUntil([&] { return Heights() == std::vector{places[0], places[1]}; }, 1s));
    RunFor(1s);
    EXPECT_EQ(Heights(), places);
    EXPECT_EQ(Progress(), "100/20K 100/200 100/60!");

    Relaunch();
    EXPECT_FALSE(IsShown());
    OpenWindow();
    EXPECT_EQ(Progress(), "100/20K 100/200 100/60!");
    EXPECT_TRUE(Sees("1/5"));
}

TEST_F(GoalsWindowTest, QuickClaimsEndInAnOrderlyListOfRowsThatAreUpToDate) {
    Launch(LevelWith({1, 2, 3, 150, 400, 500, 600}));
    OpenWindow();
    const std::vector<float> places = Heights();
    Claim(0);
    RunFor(0.4s);
    Wallet().Money().Set(150);
    // The goal of 1 is gone by now, so the second row is the goal of 3. The goals of 2, 150 and
    // 400 remain, and the new sum of 150 coins makes the middle one claimable.
    Claim(1);
    RunFor(2s);
    EXPECT_EQ(Progress(), "150/2! 150/150! 150/400");
    EXPECT_EQ(Heights(), places);

    Claim(0);
    // Closed at once, while the claimed row would still be leaving; the reopened window must
    // already show the list without it.
    Tap("Close");
    OpenWindow();
    EXPECT_EQ(Progress(), "150/150! 150/400 150/500");
    RunFor(1s);
    EXPECT_EQ(Heights(), places);
}

TEST_F(GoalsWindowTest, GoalsFinishedManyAtOnceLeaveOneRowForEachGoalAndTheLevelGoesOn) {
    UseLevels({LevelWith({1, 2, 3, 4, 5, 6, 7, 8, 150, 400, 500, 600}), LevelWith({700})});
    CompleteGuides();
    Launch();
    OpenWindow();
    const std::vector<float> places = Heights();
    auto& goals = Service<GoalService>();
    // As the debug console does: the goals that come next are finished while their rows still wait.
    const auto finish = [&](int count) {
        // There is no first goal once all are finished, so the count must not exceed the goals
        // that are left.
        for (int i = 0; i < count; ++i) goals.FinishGoal(*goals.FirstGoal());
    };
    finish(5);
    // These short pauses let the next goals finish in the middle of the rows' animations. After 5,
    // 2 and 1 goals, the eight small sums are gone and four goals remain, of which three are
    // shown.
    RunFor(0.2s);
    finish(2);
    RunFor(0.5s);
    finish(1);
    RunFor(2s);
    EXPECT_FALSE(Logged("No entry"));
    EXPECT_EQ(Progress(), "100/150 100/400 100/500");
    EXPECT_EQ(AllRows(), 3);
    EXPECT_EQ(Heights(), places);

    while (goals.FirstGoal()) finish(1);
    // The last four goals were finished without the coins they ask for, and their rows must go all
    // the same.
    RunFor(2s);
    EXPECT_EQ(AllRows(), 0);
    EXPECT_TRUE(Sees("ALL GOALS COMPLETED!") && Sees("12/12"));
    Tap("CLAIM");
    Tap("Skip");
    Tap("GET");
    RunFor(0.3s);
    Tap("NextLevel");
    WaitForNextScene();
    EXPECT_EQ(LevelIndex(), 1);
}

TEST_F(GoalsWindowTest, OpensWithTheRocketsTileAndForNoOtherBuilding) {
    Launch(LevelWith({1}, "rocket"));
    TapHex({1, 1});
    EXPECT_FALSE(IsShown());
    // Here the rocket's tile is still closed, so this tap buys it, and the window follows by
    // itself.
    TapHex(kRocket);
    EXPECT_TRUE(RunUntil(IsShown, 5s));
    RunFor(0.3s);
    player.Tap(Vec2(10, 10));
    EXPECT_FALSE(IsShown());
}

TEST_F(GoalsWindowTest, TheLastGoalLeadsToTheChestAndOneLevelOnHoweverOftenItIsAskedFor) {
    FinishTheLevel();
    // The fade keeps fingers away, so the second press is made by hand.
    GameObject& window = *Root().Find("GoalPopup", Search::IncludeInactive);
    window.SetActive(true);
    // Raising the event directly skips the check of what a finger can reach, so the departure is
    // asked for a second time while the first is under way.
    window.Find("NextLevel")->RequireComponent<Button>().Clicked.Raise();
    WaitForNextScene();
    // Leaves time for a second advance to show itself, should the extra press have started one.
    RunFor(10s);
    ExpectTheSecondLevel();
}

TEST_F(GoalsWindowTest, KilledDuringTheDepartureTheGameResumesInTheNextLevel) {
    FinishTheLevel();
    // No time runs between the press and the kill, so the new level must be known from what was
    // stored by then.
    KillAndLaunch();
    ExpectTheSecondLevel();
}

}  // namespace
}  // namespace tanwick::game
