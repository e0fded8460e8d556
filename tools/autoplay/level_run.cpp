/*
 * Plays one level until it is finished, stuck or the game stops. Each round of Play makes sure
 * that a level is running, has NoteProgress look for a claimed goal or the level's end, checks the
 * time limits, and lets Act do one thing. A run that does not finish records what it was waiting
 * for and takes a shot.
 */
#include "autoplay/level_run.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "autoplay/level.h"
#include "autoplay/planning/spending.h"
#include "drive/guide_hint.h"
#include "engine/host/application.h"
#include "engine/host/quit_signals.h"
#include "game/economy/income/gpm_service.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/map/sectors/map_sectors.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/goal_service.h"

namespace tanwick::autoplay {
namespace {

using namespace game;

/// Between one thing and the next.
constexpr Seconds kPause = 1s;
// Limits the time since an act last moved the game on, while the next one limits the time since
// the count of completed goals last changed.
constexpr double kLongestWaitSeconds = 20 * 60;
constexpr double kLongestGoalSeconds = 60 * 60;
constexpr int kLongestLoadSeconds = 120;

bool GameGoesOn() {
    const Application& application = Application::Current();
    return !application.HasQuit() && !application.HasFailed() && !QuitSignals::Arrived();
}

std::string DescribeWait() {
    // This comes first because the lines below look up services, which needs a running level.
    if (!GameGoesOn() || !drive::RunningLevel()) return "the game, which has stopped";
    if (const auto guide = drive::RunningGuide()) return fmt::format("the end of {}", *guide);
    std::string text = IsMapCovered() ? "a window to close; " : "";
    for (const IGoalItem* goal : Look<GoalService>().CurrentGoals()) {
        text += fmt::format("\"{}\" at {} of {}; ", Look<GoalInfoProvider>().FormatDescription(goal->GoalInfo()),
                            goal->GoalData().progressValue, goal->GoalRuntimeData().targetProgress);
    }
    if (Look<GoalService>().AreAllGoalsCompleted()) text += "the way to the next level; ";
    const std::optional<Purchase> purchase = NextPurchase();
    return text + fmt::format("to buy {}, with {} coins and {} a minute", purchase ? purchase->Describe() : "nothing",
                              Coins(), Look<GPMService>().GPM());
}

/// A drag or a zoom of the tutorial's hand is meant for the map, which a window may have covered meanwhile.
bool IsHandBehindAWindow() {
    const std::optional<drive::Hand> hand = drive::ShownHand();
    return hand && hand->gesture != drive::Hand::Gesture::Tap && IsMapCovered();
}

}  // namespace

bool AwaitLevel(Player& player) {
    // Checks once a second, up to 120 times, and gives up early if the game stops. A level that
    // already runs costs no wait.
    for (int waited = 0; waited < kLongestLoadSeconds && GameGoesOn() && !drive::RunningLevel(); ++waited) {
        player.Wait(1s);
    }
    return drive::RunningLevel() != nullptr;
}

LevelResult LevelRun::Play() {
    result.level = Look<GameLevelService>().CurrentLevelFilename();
    const double began = Time::Now();
    // The level is awaited before every round, since the one just left may be gone before the next
    // has loaded.
    for (double usefulAt = began; GameGoesOn() && AwaitLevel(player); player.Wait(kPause)) {
        NoteProgress();
        const double wait = Time::Now() - usefulAt;
        // Taken before Act can reset usefulAt, so the whole gap counts: useful at 100 and now at
        // 400 gives 300.
        result.longestWaitSeconds = std::max(result.longestWaitSeconds, wait);
        if (result.finished || wait > kLongestWaitSeconds || Time::Now() - lastGoalAt > kLongestGoalSeconds) break;
        if (Act()) usefulAt = Time::Now();
    }
    result.gameMinutes = (Time::Now() - began) / 60;
    if (!result.finished) {
        result.waitedFor = DescribeWait();
        Shot("stuck");
    }
    return result;
}

// Tries things from the most pressing to the least, and answers whether the game moved on, which
// restarts the wait that Play measures. Closing ads and windows, sitting out a guide and picking
// up gifts all answer false, so a run that does nothing else still reaches the time limit.
bool LevelRun::Act() {
    // An ad covers the tutorial's hand too.
    if (player.Tap("Ads/Overlay/SafeArea/Panel/Close")) return false;
    if (!IsHandBehindAWindow() && player.FollowHand()) return true;
    if (IsMapCovered()) {
        Uncover(player);
        return false;
    }
    if (drive::RunningGuide()) return false;
    if (Look<GoalService>().AreAllGoalsCompleted()) return LeaveLevel(player);
    // The chain stops at the first errand that succeeds, so a round completes at most one.
    if (ClaimGoal(player) || linker.Work(player) || UpgradeItem(player) || ClaimQuest(player) || UpgradeCity(player) ||
        Spend(player)) {
        return true;
    }
    // An errand that failed may have left a window open, hence the second look at the map.
    if (!IsMapCovered() && !TakeInvestorsGift(player)) CollectCoin(player);
    return false;
}

void LevelRun::NoteProgress() {
    const GoalService& goals = Look<GoalService>();
    // The name does not tell: a level may follow itself.
    result.finished = isLeaving && !goals.AreAllGoalsCompleted();
    if (result.finished) return;
    isLeaving = goals.AreAllGoalsCompleted();
    // The exchange stores the new count and returns the old one, so going from 2 to 3 restarts the
    // goal clock.
    if (std::exchange(goalsDone, goals.CompletedGoalsCount()) != goals.CompletedGoalsCount()) lastGoalAt = Time::Now();
    const int current = Look<MapSectors>().Current();
    // While the map is covered the exchange is skipped, so the new sector is noticed, and its shot
    // taken, once the view is clear.
    if (!IsMapCovered() && std::exchange(sector, current) != current) Shot(fmt::format("sector {:02}", sector));
}

void LevelRun::Shot(std::string_view moment) const {
    // Without a folder no shots are taken.
    if (shots.empty()) return;
    std::filesystem::create_directories(shots);
    Player::Shot(shots / fmt::format("{} {}.png", result.level, moment));
}

}  // namespace tanwick::autoplay
