/*
 * Moves a short list of active goals along the level's list and keeps the saved record in step.
 * Initialize restores the record, or starts the first goals, and writes the result back. A change
 * in an active item then passes through OnGoalChanged, which saves before it raises GoalChanged.
 * FinishGoal swaps a claimed goal for the next one, and a claim that leaves none active sets
 * areAllCompleted. levelEnded blocks saving once the level is over, so that the cleared record
 * stays clear.
 */
#include "game/progression/goals/goal_service.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/inject/signal_bus.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/identity/constants.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/signals.h"
#include "game/guides/guide_manager.h"
#include "game/hud/windows/windows_provider.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/progression/goals/goal_info_provider.h"
#include "game/progression/goals/items/goal_item_factory.h"
#include "game/screens/chests/chest_popup.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

constexpr int kActiveGoals = 3;

}  // namespace

void GoalService::Initialize() {
    gameLevelService->BeforeLevelRestarted.Subscribe(this, &GoalService::OnBeforeLevelRestarted);

    goalUserData = goalSerializer.Load();
    // An entry whose index has no goal in the list is skipped, so currentGoals can end up shorter
    // than the saved list, or empty.
    for (const GoalData& saved : goalUserData.data) TryStartGoal(saved);
    if (!goalUserData.areAllCompleted) {
        if (goalUserData.data.empty()) {
            BootstrapFirstGoals();
        } else if (currentGoals.empty()) {
            ContinueShortenedList();
        }
    }
    CheckRocketGoalForTaskCompletion();
    SaveGoals();
}

void GoalService::Dispose() {
    gameLevelService->BeforeLevelRestarted.Unsubscribe(this);
}

bool GoalService::IsAnyGoalCompleted() const {
    return std::ranges::any_of(currentGoals, [](const IGoalItem* goal) { return goal->GoalData().isCompleted; });
}

int GoalService::TotalGoalsCount() const {
    return static_cast<int>(goalInfoProvider->CurrentLevelGoals().size());
}

const GoalInfo* GoalService::TryGetGoalInfo(int itemIndex) const {
    return goalInfoProvider->TryGetGoalInfoByIndex(itemIndex);
}

bool GoalService::IsEpicChest() const {
    return goalInfoProvider->LevelGoalInfo().isEpicChest;
}

bool GoalService::IsGoalFunctionalityVisible() const {
    // One of the three conditions is enough. The tile count must exceed the configured number:
    // with 10 configured, 10 open tiles don't show the goals and 11 do.
    return gameLevelService->CycledIndex() > 0 || guideManager->IsGuideComplete(GuidesType::GoalsGuide) ||
           map->OpenTileCount() > ZandorWrapper::ConfigManager().GetConfig().goalsGuideOpenHexesStartCount;
}

void GoalService::FinishGoal(IGoalItem& item) {
    // A goal that isn't active, such as one claimed twice, stops here and pays nothing. The erase
    // comes before OnGoalFinished, which tests currentGoals for emptiness. startedGoals still owns
    // the item, so the reference stays valid.
    if (std::erase(currentGoals, &item) == 0) return;
    item.Changed.Unsubscribe(this);
    OnGoalFinished();
    GoalFinished.Raise(item);
    item.Dispose();
    GiveReward(item.GoalInfo().reward);
    SaveGoals();
}

void GoalService::GiveChest() {
    uiHierarchyProvider->windowsProvider->chestPopup->Show(IsEpicChest());
    goalUserData.isChestOpened = true;
    SaveGoals();
}

void GoalService::StartNextLevel() {
    if (levelEnded) return;
    // The signal flushes the preferences, and the next level must not find this one's goals there.
    OnBeforeLevelRestarted();
    signalBus->Fire(TryFinishLevelSignal{mapSectors->MaxSector()});
}

bool GoalService::TryStartGoal(const GoalData& data) {
    const GoalInfo* info = TryGetGoalInfo(data.itemIndex);
    if (!info) return false;

    IGoalItem& item = *startedGoals.emplace_back(goalItemFactory->Create(*info, data));
    currentGoals.push_back(&item);
    item.Initialize();
    goalUserData.SetLastItemIndex(data.itemIndex);
    GoalStarted.Raise(item);
    // Subscribed only after the item's Initialize, whose first reports would otherwise run
    // SaveGoals and clear goalUserData.data while GoalService::Initialize is still looping over
    // it.
    item.Changed.Subscribe(this, &GoalService::OnGoalChanged);
    return true;
}

bool GoalService::TryStartNextGoal() {
    return TryStartGoal({.itemIndex = SaturatingAdd(goalUserData.lastItemIndex, 1)});
}

void GoalService::BootstrapFirstGoals() {
    // The indices are explicit because lastItemIndex is 0 in a new record: TryStartNextGoal would
    // begin with goal 1 and leave out goal 0.
    for (int index = 0; index < kActiveGoals; ++index) TryStartGoal({.itemIndex = index});
}

void GoalService::ContinueShortenedList() {
    // lastItemIndex moves only when a goal starts. With 9 saved and no goal 10, all three tries
    // ask for 10, none starts, and the level's goals count as done.
    for (int slot = 0; slot < kActiveGoals; ++slot) TryStartNextGoal();
    if (!currentGoals.empty()) return;
    goalUserData.areAllCompleted = true;
    goalUserData.completedGoalsCount = TotalGoalsCount();
}

void GoalService::CheckRocketGoalForTaskCompletion() {
    GoalBuilding& rocket = *map->FindRocket();
    const GoalBuildingModel& model = rocket.GoalBuildingModel();
    if (!model.IsCompleted() && model.IsReadyToCompleteTask()) rocket.CompleteCurrentTask();
}

void GoalService::SaveGoals() {
    if (levelEnded) return;
    goalUserData.data.clear();
    for (const IGoalItem* goal : currentGoals) goalUserData.data.push_back(goal->GoalData());
    goalSerializer.Save(goalUserData);
}

void GoalService::OnGoalChanged(IGoalItem& item) {
    SaveGoals();
    GoalChanged.Raise(item);
}

void GoalService::OnGoalFinished() {
    TryStartNextGoal();
    ++goalUserData.completedGoalsCount;
    if (currentGoals.empty()) goalUserData.areAllCompleted = true;
}

void GoalService::GiveReward(const GoalReward& reward) {
    // A chest takes the place of the resource payment, so the reward's amount isn't read here.
    if (reward.isChest) return uiHierarchyProvider->windowsProvider->chestPopup->Show(reward.isEpicChest);
    globalResourceStorage->Accrue(PriceAward{reward.ResourceGuid(), reward.amount},
                                  Constants::AnalyticConstant::Income::GOAL_COMPLETE);
}

void GoalService::OnBeforeLevelRestarted() {
    levelEnded = true;
    goalSerializer.Reset();
}

}  // namespace tanwick::game
