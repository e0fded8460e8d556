/*
 * Builds the step queues of the guides that lead through the HUD and its windows. GenerateQueue
 * strings together smaller queues, one for each tap the player has to make, and usually ends each
 * with the wait that the next one depends on. Elements present at build time are passed as fixed
 * references, while rows and cells created later are looked up when their step runs.
 * SoftUpgradesGuide also runs a second queue beside the main one, because its target is known only
 * once the first tap is done.
 */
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
#include "game/screens/inventory/inventory_cells.h"
#include "game/screens/inventory/inventory_popup.h"
#include "game/screens/inventory/upgrade_inventory_popup.h"
#include "game/screens/level_upgrades/upgrades_popup.h"

namespace tanwick::game {

// X2BoostGuide

QueuePtr X2BoostGuide::GenerateQueue() {
    const BoostButtonsController& boosts = Hud().BottomHud().BoostButtonsController();
    // The whole boost panel stays open to taps, though the hand points at one spot within it.
    return Queue(LockUiExcept(Fixed(boosts.gameObject())), TapBoost(boosts.GuideHandTransform().gameObject(), 1));
}

QueuePtr X2BoostGuide::TapBoost(GameObject& handPoint, int index) const {
    // The hand is placed once and does not track its target, unlike the hands of the other guides
    // here.
    return Queue(NewTapHandStep(Fixed(handPoint), {.follows = false}),
                 LockMapExcept(kNowhere),
                 LockCamera(),
                 Step<WaitForX2BoostActivate>(*signalBus, Reported(index)));
}

// GoalsGuide

QueuePtr GoalsGuide::GenerateQueue() {
    // The goal may have been claimed while the guide was waiting for the window to close.
    const auto isGoalLeft = [this] { return goalService->IsAnyGoalCompleted(); };
    // Allowing only kNowhere closes the whole map to taps, since the first level has no tile
    // there.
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

// The first step stores the row and the later ones read it through their lambdas, so the order
// matters: before it, row points at nothing useful. It needs a completed goal, which the caller's
// OnlyIfStep has just checked.
QueuePtr GoalsGuide::GenerateTapOnGoalGetButton() {
    // Chosen once: a goal above it may be completed meanwhile, and the hand must stay on the row that takes taps.
    return Queue(Step<ActionStep>([this] { row = &goalPopupController->FirstCompletedGoalItemView(); }),
                 NewTapHandStep([this]() -> auto& { return row->FinishButton().gameObject(); }),
                 LockUiExcept([this]() -> auto& { return row->gameObject(); }),
                 WaitForClick([this]() -> auto& { return row->FinishButton(); }, 2));
}

// InventoryGuide

QueuePtr InventoryGuide::GenerateQueue() {
    // Map and camera are locked before the wait for open windows, so the player cannot turn to the
    // map between the last window closing and the first hand.
    return Queue(LockMapExcept(kNowhere),
                 LockCamera(),
                 GenerateAwaitAllWindowsClosed(),
                 GenerateTapOnInventoryButton(),
                 GenerateTapOnItem(),
                 GenerateTapOnItemUpgradeButton());
}

QueuePtr InventoryGuide::GenerateAwaitAllWindowsClosed() const {
    return Queue(Step<WaitForTaskStep>(Windows().AwaitAllWindowsClosed(), cancellationTokenSource.Token()));
}

QueuePtr InventoryGuide::GenerateTapOnInventoryButton() const {
    const BottomHudProvider& bar = Hud().BottomHud();
    BottomHudButton& tab = bar.InventoryButton();
    // Switches on the shop button along with the inventory one, though the guide never points at
    // the shop. The UI lock that follows still leaves only the inventory tab open to taps.
    const auto unlockButtons = [&bar] {
        BottomHudProvider::SetButtonActive(bar.InventoryButton(), true, true);
        BottomHudProvider::SetButtonActive(bar.ShopButton(), true, true);
    };
    return Queue(NewTapHandStep(Fixed(tab.gameObject()), kFromRight),
                 Step<ActionStep>(unlockButtons),
                 LockUiExcept(Fixed(tab.gameObject())),
                 WaitForClick(tab.Button(), 1));
}

QueuePtr InventoryGuide::GenerateTapOnItem() const {
    InventoryPopup& window = *Windows().inventoryPopup;
    // A lookup, not a reference, because the first cell does not exist while the queue is being
    // built. The hand, the UI lock and the click wait all go through it.
    const auto button = [&window]() -> auto& { return window.GetFirstInventoryCell().SelectButton(); };
    const auto cell = [button]() -> auto& { return button().gameObject(); };
    // The cells exist a frame after the window has opened.
    return Queue(WaitUntilShown(window),
                 Step<WaitForTaskStep>(NextFrame, cancellationTokenSource.Token()),
                 NewTapHandStep(cell),
                 LockUiExcept(cell),
                 Step<LockScrollStep>(window),
                 WaitForClick(button, 2),
                 WaitUntilShown(*Windows().upgradeInventoryPopup));
}

StepPtr InventoryGuide::GenerateTapOnItemUpgradeButton() const {
    const UpgradeInventoryPopup& window = *Windows().upgradeInventoryPopup;
    // Taken while the queue is built, so unlike the inventory cells this button must exist before
    // its window is shown.
    Button& button = window.UpgradeButton();
    // At the item's top level the button is dead, and nothing else would end the guide.
    return Step<OnlyIfStep>([&window] { return !window.IsMaxItemLevel(); },
                            Queue(NewTapHandStep(Fixed(button.gameObject())),
                                  LockUiExcept(Fixed(window.MiddlePanel())),
                                  WaitForClick(button, 3)));
}

// SoftUpgradesGuide

QueuePtr SoftUpgradesGuide::GenerateQueue() {
    return Queue(LockMapExcept(kNowhere), LockCamera(), GenerateTapOnUpgradeButton(), GenerateTapOnUpgradeBuyButton());
}

// The deferred queue is not part of the main one and would keep its locks and hand when the guide
// ends. It is empty if the guide ended before the first tap or found no row to offer.
void SoftUpgradesGuide::OnEnd() {
    if (deferredQueue) deferredQueue->Revert();
}

QueuePtr SoftUpgradesGuide::GenerateTapOnUpgradeButton() const {
    BottomHudButton& tab = Hud().BottomHud().UpgradesButton();
    return Queue(NewTapHandStep(Fixed(tab.gameObject()), kFromLeft),
                 LockUiExcept(Fixed(tab.gameObject())),
                 Step<ActionStep>([&tab] { tab.SetInteractable(true); }),
                 WaitForClick(tab.Button(), 1));
}

QueuePtr SoftUpgradesGuide::GenerateTapOnUpgradeBuyButton() {
    // Runs while the queue is being built, before its first step, so the coins are there when the
    // row's buy button is tested. PayAward's flag keeps a restarted guide from paying again.
    PayAward(startTutorialAward,
             PlayerPrefsService::HasGuideSoftUpgradesGold,
             PlayerPrefsService::SetHasGuideSoftUpgradesGold);
    const UpgradesPopup& window = *Windows().upgradesPopup;
    // The wait for the window to show guards the one after it: a window that has not opened yet
    // would already count as hidden and end the guide at once. The guide ends when the window
    // closes, not on the purchase.
    return Queue(Step<ActionStep>([this] { StartDeferredQueue(); }), WaitUntilShown(window), WaitUntilHidden(window));
}

// Called right after the tap on the upgrades tab, when the first row can be asked for. If it
// returns early, the main queue still waits for the window to close, only without a hand or a lock
// on the row.
void SoftUpgradesGuide::StartDeferredQueue() {
    const UpgradesPopup& window = *Windows().upgradesPopup;
    const UpgradeItemUI* row = window.TryGetFirstItem();
    // A row that cannot be paid for would hold the player in the window.
    if (!row || !row->BuyButton().Interactable()) return;
    // Kept in a member so that the queue outlives this call and OnEnd can revert it.
    deferredQueue = Queue(LockUiExcept(Fixed(row->gameObject())),
                          Step<LockScrollStep>(window),
                          NewTapHandStep(Fixed(row->BuyButton().gameObject())),
                          WaitForClick(row->BuyButton(), 2));
    deferredQueue->Start();
}

}  // namespace tanwick::game
