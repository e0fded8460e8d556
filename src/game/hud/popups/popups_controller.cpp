/*
 * Turns building clicks into an open popup and touches on the map into closed ones. A click passes
 * through the provider, which picks the popup; the popup fills itself, and the controller then
 * sets it at the building's place on the screen. Initialize and Dispose pair the subscriptions.
 */
#include "game/hud/popups/popups_controller.h"

#include "engine/inject/signal_bus.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/signals.h"
#include "game/hud/popups/building_popup.h"
#include "game/hud/popups/popup_provider.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick::game {

PopupsController::PopupsController(SignalBus& signalBus, const UIHierarchyProvider& uiHierarchyProvider,
                                   const WorldHierarchyProvider& worldHierarchyProvider, const DragCamera& dragCamera)
    : signalBus(signalBus),
      uiHierarchyProvider(uiHierarchyProvider),
      hexLayout(*worldHierarchyProvider.hexLayout),
      dragCamera(dragCamera) {}

void PopupsController::Initialize() {
    Global<Input>().FingerDown.Subscribe(this, &PopupsController::OnFingerDown);
    signalBus.Subscribe<ClickOnBuildingSignal>(this, &PopupsController::ClickOnBuilding);
    signalBus.Subscribe<X2BoostActivateSignal>(this, &PopupsController::CloseAll);
}

void PopupsController::Dispose() {
    signalBus.Unsubscribe<ClickOnBuildingSignal>(this);
    signalBus.Unsubscribe<X2BoostActivateSignal>(this);
    Global<Input>().FingerDown.Unsubscribe(this);
}

void PopupsController::ClickOnBuilding(const ClickOnBuildingSignal& signal) const {
    if (isBlockedByTutorial) return;
    IBuildingPopup* popup = uiHierarchyProvider.popupProvider->GetPopupForBuilding(signal.building);
    if (!popup) return;
    popup->FillInfo(signal.building);
    if (!popup->IsPlaceUnderBuilding()) return;

    constexpr int kTopCorner = 5;
    const Vec2 offset = hexLayout.Layout().HexCornerOffset(kTopCorner);
    // The layout's corner offset is flat, and its y goes into the world's z.
    const Vec3 corner = signal.building.transform().Position() + Vec3(offset.x, 0, offset.y);
    popup->PopupTransform().SetPosition({Vec2(dragCamera.MainCamera().WorldToScreenPoint(corner)), 0});
    // The city and factory popups have opened themselves in FillInfo by now; the mine popup has
    // not and needs this call.
    popup->Open();
}

void PopupsController::CloseAll() const {
    uiHierarchyProvider.popupProvider->HideAll();
}

void PopupsController::OnFingerDown(const Finger& finger) const {
    // A touch that starts on the interface must not close the popup whose button it presses. The
    // tutorial flag holds back only this path; CloseAll itself still closes.
    if (!finger.startedOverInterface && !isKeptOpenByTutorial) CloseAll();
}

}  // namespace tanwick::game
