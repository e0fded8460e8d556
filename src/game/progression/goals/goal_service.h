#pragma once

#include <memory>
#include <vector>

#include "engine/core/injection.h"
#include "engine/inject/hooks.h"
#include "game/foundation/lifecycle.h"
#include "game/progression/goals/goal_item.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

class GameLevelService;
class GlobalResourceStorage;
class GoalInfoProvider;
class GoalItemFactory;
class GuideManager;
class Map;
class MapSectors;
class UIHierarchyProvider;

/// Runs the level's goals, three at a time and in the order of their list, and saves them after every change.
/// After the last come the level's chest and then the next level.
class GoalService final : public IManuallyInitializable, public IDisposable, public Owner {
public:
    void Initialize() override;
    void Dispose() override;

    /// The active goals, in the order in which they were started.
    const std::vector<IGoalItem*>& CurrentGoals() const { return currentGoals; }
    IGoalItem* FirstGoal() const { return currentGoals.empty() ? nullptr : currentGoals.front(); }
    /// Whether a goal waits to be claimed.
    bool IsAnyGoalCompleted() const;
    bool AreAllGoalsCompleted() const { return goalUserData.areAllCompleted; }
    int CompletedGoalsCount() const { return goalUserData.completedGoalsCount; }
    int TotalGoalsCount() const;
    /// Null when there is no such goal.
    const GoalInfo* TryGetGoalInfo(int itemIndex) const;

    /// These two are of the level's chest.
    bool IsChestOpened() const { return goalUserData.isChestOpened; }
    bool IsEpicChest() const;
    /// Whether the HUD shows the goals yet.
    bool IsGoalFunctionalityVisible() const;

    /// Claims an active goal, which the caller has seen to be complete: the next takes its place, the reward is paid.
    void FinishGoal(IGoalItem& item);
    /// For when all goals are done and the chest is still closed.
    void GiveChest();
    /// Acts once; from then on no goals are saved.
    void StartNextLevel();

    Event<IGoalItem&> GoalStarted;
    Event<IGoalItem&> GoalChanged;   ///< The change is saved by then.
    Event<IGoalItem&> GoalFinished;  ///< After its successor has started, and before its reward is paid.

private:
    bool TryStartGoal(const GoalData& data);
    bool TryStartNextGoal();
    void BootstrapFirstGoals();
    /// For a save of whose goals the list no longer has any.
    void ContinueShortenedList();
    void CheckRocketGoalForTaskCompletion();
    void SaveGoals();
    void OnGoalChanged(IGoalItem& item);
    void OnGoalFinished();
    void GiveReward(const GoalReward& reward);
    void OnBeforeLevelRestarted();

    Inject<GoalInfoProvider> goalInfoProvider;
    Inject<GoalItemFactory> goalItemFactory;
    Inject<GlobalResourceStorage> globalResourceStorage;
    Inject<SignalBus> signalBus;
    Inject<Map> map;
    Inject<GuideManager> guideManager;
    Inject<GameLevelService> gameLevelService;
    Inject<MapSectors> mapSectors;
    Inject<UIHierarchyProvider> uiHierarchyProvider;

    GoalSerializer goalSerializer;
    GoalUserData goalUserData;
    /// Claimed goals are kept too, so that whoever claimed one can go on reading it.
    std::vector<std::unique_ptr<IGoalItem>> startedGoals;
    std::vector<IGoalItem*> currentGoals;
    bool levelEnded = false;
};

}  // namespace tanwick::game
