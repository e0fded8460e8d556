/*
 * Restricts what the player can touch while a guide runs: the UI through its raycasters, the map
 * through its allowed hex, and the camera, popups and scrolling through flags. Each Start here
 * completes at once, so the queue moves on while the restriction stays in force.
 */
#include "game/guides/steps/lock_steps.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/guides/canvas/guide_canvas.h"
#include "game/guides/canvas/tutorial_raycaster.h"
#include "game/hud/popups/popups_controller.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/input/map_open_input.h"
#include "game/screens/tutorial_scroll_blocked.h"

namespace tanwick::game {

LockUiStep::LockUiStep(std::function<GameObject*()> allowedObjectFunc, GuideCanvas& guideCanvas)
    : allowedObjectFunc(std::move(allowedObjectFunc)), guideCanvas(guideCanvas) {}

void LockUiStep::Start() {
    // This has to come before any raycaster is disabled, since DisableAllRaycasters spares those
    // whose object carries the marker added here.
    ForceEnableDebugGraphicRaycasters();
    if (allowedObjectFunc) {
        LockAllButAllowedObject();
    } else {
        DisableAllRaycasters();
    }
    Complete();
}

void LockUiStep::Revert() {
    for (const Ref<Raycaster>& raycaster : cachedRaycasters) {
        if (raycaster) raycaster->SetEnabled(true);
    }
    if (addedTutorialRaycaster) addedTutorialRaycaster->Destroy();
    if (guideCanvas) guideCanvas->CancelBlackout();
}

void LockUiStep::ForceEnableDebugGraphicRaycasters() {
    const GameObject* console = Scenes().Find("[Morvik] DebugConsole");
    const Raycaster* raycaster = console ? console->GetComponentInChildren<Raycaster>() : nullptr;
    if (raycaster) raycaster->gameObject().AddComponent<ForceGraphicRaycasterActive>();
}

void LockUiStep::DisableAllRaycasters() {
    for (Raycaster* raycaster : Scenes().Root().GetComponentsInChildren<Raycaster>()) {
        cachedRaycasters.emplace_back(raycaster);
        if (!raycaster->gameObject().GetComponent<ForceGraphicRaycasterActive>()) raycaster->SetEnabled(false);
    }
}

void LockUiStep::LockAllButAllowedObject() {
    GameObject* allowedObject = allowedObjectFunc();
    const Raycaster* holder = allowedObject ? allowedObject->GetComponentInParent<Raycaster>() : nullptr;
    // The return comes before anything is disabled. Start still completes the step, so the guide
    // goes on with the UI unlocked instead of shutting the player out.
    if (!holder) return Log::Error("A guide cannot find the element that it is to leave unlocked");

    DisableAllRaycasters();
    // Added after the sweep, so that DisableAllRaycasters cannot catch it. It sits on the object
    // of the raycaster found above the allowed element.
    auto& raycaster = holder->gameObject().AddComponent<TutorialRaycaster>();
    raycaster.SetAllowedObjects({allowedObject});
    addedTutorialRaycaster = raycaster;
    guideCanvas->SetBlackoutActive(RectOf(*allowedObject));
}

void LockMapInput::Start() {
    // The earlier value is kept so that locks can nest. If an outer lock allows one hex and an
    // inner lock another, undoing the inner one brings back the outer hex. This relies on
    // reverting in reverse order.
    prevAllowedHex = mapOpenInput.OnlyAllowedInput();
    mapOpenInput.SetOnlyAllowedInput(allowedHex);
    Complete();
}

void LockMapInput::Revert() {
    mapOpenInput.SetOnlyAllowedInput(prevAllowedHex);
}

void FlagLock::Start() {
    setLocked(true);
    Complete();
}

// The flag is inverted, as the camera is told whether it may move. The camera is held by reference
// and has to outlive the step.
LockCameraMove::LockCameraMove(DragCamera& dragCamera)
    : FlagLock([&dragCamera](bool isLocked) { dragCamera.SetMoveCamera(!isLocked); }) {}

LockPopupsStep::LockPopupsStep(PopupsController& popupsController)
    : FlagLock([&popupsController](bool isLocked) { popupsController.SetIsBlockedByTutorial(isLocked); }) {}

LockScrollStep::LockScrollStep(const ITutorialScrollBlocked& scrollBlocked)
    : FlagLock([&scrollBlocked](bool isLocked) { isLocked ? scrollBlocked.Block() : scrollBlocked.Unblock(); }) {}

KeepPopupOpenStep::KeepPopupOpenStep(PopupsController& popupsController)
    : FlagLock([&popupsController](bool isLocked) { popupsController.SetIsKeptOpenByTutorial(isLocked); }) {}

}  // namespace tanwick::game
