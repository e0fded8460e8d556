#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tanwick {
class Image;
class Text;
}  // namespace tanwick

namespace tanwick::game {

class GoalInfoProvider;
class GoalRewardDrawer;
class GoalService;
class GuideManager;
class IGoalItem;
class PopupsController;
class ProgressBarProvider;
class UIHierarchyProvider;

/// The first of the current goals, under the wallet. It bounces when that goal can be claimed, and when the level can
/// be left. A tap opens the goals window.
class GoalsBar final : public Component {
public:
    static constexpr char ALL_TASKS_ARE_COMPLETED_TEXT[] = "NEXT LEVEL";
    static constexpr char GET_TEXT[] = "GET";

    /// `object` is a rectangle of the bar's size.
    static GoalsBar& Build(GameObject& object);

private:
    void Start() override;

    void OnClickBar();
    void OnGuideCompleted();
    void OnGoalFinished();
    void OnGoalChanged(const IGoalItem& changedGoal);

    void Redraw();
    void RedrawAsReadyForNextLevel();
    void ShowAsReady(std::string_view text);
    void PlayBounceAnimation();
    void StopBounceAnimation();

    Inject<GoalService> goalService;
    Inject<GoalInfoProvider> goalInfoProvider;
    Inject<GuideManager> guideManager;
    Inject<PopupsController> popupsController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;

    Ref<GoalRewardDrawer> goalRewardDrawer;
    Ref<ProgressBarProvider> progressBar;
    Ref<Image> goalIcon;
    Ref<GameObject> checkMark;
    Ref<GameObject> nextLevelButton;
    Ref<Text> goalDescription;
    Tween bounce;
};

}  // namespace tanwick::game
