#include "game/guides/scripts/hud_guides.h"

#include "engine/async/waits.h"
#include "engine/ui/controls/button.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/guides/steps/condition_waits.h"
#include "game/guides/steps/lock_steps.h"
#include "game/hud/boosts/boost_buttons_controller.h"
#include "game/hud/bottom_bar/bottom_hud_button.h"
#include "game/hud/bottom_bar/bottom_hud_provider.h"
#include "game/hud/layout/hud_provider.h"
#include "game/hud/windows/windows_provider.h"
#include "game/progression/goals/goal_service.h"
#include "game/progression/goals/views/goal_item_view_provider.h"
#include "game/progression/goals/views/goal_popup_controller.h"
#include "game/progression/goals/views/goal_popup_provider.h"

namespace tanwick::game {

// X2BoostGuide

QueuePtr X2BoostGuide::GenerateQueue() {
    const BoostButtonsController& boosts = Hud().BottomHud().BoostButtonsController();
    return Queue(LockUiExcept(Fixed(boosts.gameObject())), TapBoost(boosts.GuideHandTransform().gameObject(), 1));
}

QueuePtr X2BoostGuide::TapBoost(GameObject& handPoint, int index) const {
    return Queue(NewTapHandStep(Fixed(handPoint), {.follows = false}),
                 LockMapExcept(kNowhere),
                 LockCamera(),
                 Step<WaitForX2BoostActivate>(*signalBus, Reported(index)));
}

// GoalsGuide

QueuePtr GoalsGuide::GenerateQueue() {
    // The goal may have been claimed while the guide was waiting for the window to close.
    const auto isGoalLeft = [this] { return goalService->IsAnyGoalCompleted(); };
    return Queue(LockMapExcept(kNowhere),
                 LockCamera(),
                 GenerateTapOnGoalsButton(),
                 Step<OnlyIfStep>(isGoalLeft, GenerateTapOnGoalGetButton()));
}

QueuePtr GoalsGuide::GenerateTapOnGoalsButton() const {
    BottomHudButton& tab = Hud().BottomHud().GoalsButton();
    return Queue(NewTapHandStep(Fixed(tab.gameObject()), kFromLeft),
                 LockUiExcept(Fixed(tab.gameObject())),
                 Step<ActionStep>([&tab] { tab.SetInteractable(true); }),
                 WaitForClick(tab.Button(), 1),
                 WaitUntilShown(*Windows().goalPopupProvider));
}

QueuePtr GoalsGuide::GenerateTapOnGoalGetButton() {
    // Chosen once: a goal above it may be completed meanwhile, and the hand must stay on the row that takes taps.
    return Queue(Step<ActionStep>([this] { row = &goalPopupController->FirstCompletedGoalItemView(); }),
                 NewTapHandStep([this]() -> auto& { return row->FinishButton().gameObject(); }),
                 LockUiExcept([this]() -> auto& { return row->gameObject(); }),
                 WaitForClick([this]() -> auto& { return row->FinishButton(); }, 2));
}

}  // namespace tanwick::game
