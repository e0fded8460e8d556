#pragma once

#include "engine/async/task.h"
#include "engine/core/ordered_map.h"
#include "engine/inject/hooks.h"

namespace tanwick {
class SignalBus;
}

namespace tanwick::game {

struct ClickOnBuildingSignal;
class FlyResourceController;
class GoalInfoProvider;
class GoalItemViewProvider;
class GoalService;
class IGoalItem;
class IGoalPopupProvider;
class IHexBuilding;
class Map;
class UIHierarchyProvider;
class WindowsProvider;

/// Opens the goals window from the rocket, keeps a row in it for each active goal, and passes its buttons on to the
/// goal service. Nothing of one showing is kept for the next.
class GoalPopupController final : public IInitializable, public IDisposable, public Owner {
public:
    GoalPopupController(GoalService& goalService, const FlyResourceController& flyResourceController,
                        const GoalInfoProvider& goalInfoProvider, const Map& map,
                        const UIHierarchyProvider& uiHierarchyProvider, SignalBus& signalBus);

    void Initialize() override;
    void Dispose() override;

    /// The window calls these as it is shown and hidden.
    void StartVisualisation(IGoalPopupProvider& view);
    void StopVisualisation();

    /// Throws unless the window shows a completed goal.
    GoalItemViewProvider& FirstCompletedGoalItemView() const;

private:
    using Rows = OrderedMap<IGoalItem*, GoalItemViewProvider*>;

    void ShowPopup() const;
    void OnClickedOnBuilding(const ClickOnBuildingSignal& signal) const;
    void OnChestOpenClicked();
    void OnNextLevelClicked();

    GoalItemViewProvider& InstantiateGoalItemView(IGoalItem& goal, Rows& container);
    void UpdateRow(GoalItemViewProvider& row, const IGoalItem& goal) const;
    void UpdatePopupVisuals() const;
    void OnGoalStarted(IGoalItem& goal);
    void OnGoalChanged(IGoalItem& goal) const;
    void OnGoalFinished(IGoalItem& goal);

    Task<> StartListAnimation(IGoalItem& finishedGoal);
    /// Closes the gaps in the list, and then lets the waiting rows in.
    Task<> RearrangeRows();
    Task<> MoveRowsUp() const;
    float GetTargetYPositionForItem(int index) const;

    GoalService& goalService;
    const FlyResourceController& flyResourceController;
    const GoalInfoProvider& goalInfoProvider;
    const Map& map;
    const WindowsProvider& windowsProvider;
    SignalBus& signalBus;

    Rows goalViews;
    Rows hidingGoalViews;
    /// Of goals that started while the list was moving.
    Rows goalViewsToShow;
    /// Null while the window is hidden.
    IGoalPopupProvider* goalPopupProvider = nullptr;
    CancellationSource onEnableTokenSource;
    CancellationSource listAnimationTokenSource;
    IHexBuilding* rocketHex = nullptr;
};

}  // namespace tanwick::game
