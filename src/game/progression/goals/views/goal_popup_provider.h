#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tanwick {
class Button;
class LayoutGroup;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class ChestImageDrawer;
class GoalItemViewProvider;
class GoalPopupController;
class ProgressBarProvider;

/// The goals window as its controller sees it.
class IGoalPopupProvider {
public:
    struct Data {
        bool isChestReadyToOpen = false;
        bool areAllGoalsCompleted = false;
        /// The goals that are claimed, of all the level's.
        int currentProgress = 0;
        int targetProgress = 0;
        bool isNextLevelButtonActive = false;
        bool isChestOpened = false;
        bool isChestEpic = false;
    };

    virtual ~IGoalPopupProvider() = default;

    virtual Template<game::GoalItemViewProvider> GoalItemViewProvider() const = 0;
    virtual GameObject& GoalItemsRoot() const = 0;
    /// Marks the place of the first row.
    virtual Transform& GoalItemsPlaceholder() const = 0;
    /// From the place of one row to that of the next.
    virtual float GoalItemYDelta() const = 0;
    virtual LayoutGroup& GoalItemsLayoutGroup() const = 0;
    virtual void UpdateVisuals(const Data& newData) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> NextLevelClicked;
    Event<> OpenChestClicked;
};

/// The level's chest at the end of the progress bar, or the check mark that follows it.
class GoalPopupRewardHolderProvider final : public Component {
public:
    static GoalPopupRewardHolderProvider& AddTo(GameObject& parent);

    Button& ChestButton() const { return *chestButton; }
    void SetShineActive(bool isActive) { shine->SetActive(isActive); }
    void SetCheckmarkActive(bool isActive) { checkmark->SetActive(isActive); }
    void SetChestsActive(bool isActive);
    void DrawChest(bool isEpic);
    void PlayChestAnimations();

private:
    Ref<GameObject> checkmark;
    Ref<GameObject> shine;
    Ref<ChestImageDrawer> chestImageDrawer;
    Ref<Button> chestButton;
};

/// The goals window: the active goals, the way to the level's chest, and the button that leads on to the next level.
class GoalPopupProvider final : public Component, public IGoalPopupProvider {
public:
    static GoalPopupProvider& Build(GameObject& object);

    Template<game::GoalItemViewProvider> GoalItemViewProvider() const override;
    GameObject& GoalItemsRoot() const override { return *goalItemsRoot; }
    Transform& GoalItemsPlaceholder() const override { return goalItemPlaceholder->transform(); }
    float GoalItemYDelta() const override;
    LayoutGroup& GoalItemsLayoutGroup() const override;
    void UpdateVisuals(const Data& newData) override;
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }

    void SetAllGoalsCompleteActive(bool isActive) { allGoalsCompletedText->SetActive(isActive); }

private:
    void BuildList(GameObject& body);
    void OnEnable() override;
    void OnDisable() override;
    void OnNextLevelButtonClicked() const;
    void ClearChildren() const;

    Inject<GoalPopupController> goalPopupController;
    Ref<GameObject> goalItemsRoot;
    Ref<GameObject> goalItemPlaceholder;
    Ref<GameObject> allGoalsCompletedText;
    Ref<GoalPopupRewardHolderProvider> goalPopupRewardHolder;
    Ref<ProgressBarProvider> progressBar;
    Ref<Button> nextLevelButton;
    Ref<Text> nextLevelText;
    Ref<GameObject> nextLevelButtonLock;
    Data data;
};

}  // namespace tanwick::game
