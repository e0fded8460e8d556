/*
 * Waits for the player by subscribing to buttons, the camera, the map, the links or the signal
 * bus, and ends through ReportAndComplete. A Start that finds its goal already met calls Complete
 * directly, without subscribing or reporting. The listener owns the subscriptions, so completion
 * and revert both drop them.
 */
#include "game/guides/steps/event_waits.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "game/economy/buildings/hex_building.h"
#include "game/economy/connections/connectable.h"
#include "game/economy/connections/connection.h"
#include "game/economy/connections/connections_service.h"
#include "game/foundation/signals.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/map.h"
#include "game/map/sectors/map_sectors.h"
#include "game/map/tiles/hex_tile.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

bool StandsOn(const IHexBuilding& building, Hex hex) {
    return Hex(building.CubePosition()) == hex;
}

}  // namespace

void EventWait::ReportAndComplete() {
    // The subscription goes first, so another event cannot report the step twice. A queue later
    // reverts its completed steps too, so CleanUp has to bear a second call.
    CleanUp();
    ZandorWrapper::AnalyticsManager().TrackTutorialStep(reported.guideName, reported.step);
    Complete();
}

void WaitForButtonClick::Start() {
    buttonFunc().Clicked.Subscribe(&listener, [this] { ReportAndComplete(); });
}

void WaitForAnyButtonClick::Start() {
    for (const Ref<Button>& button : buttons) button->Clicked.Subscribe(&listener, [this] { ReportAndComplete(); });
}

void WaitForCameraScale::Start() {
    const float startScale = dragCamera.OrthographicSize();
    // The direction is fixed at the start. With a target of 10, a camera at 14 completes at 10 or
    // below, and one at 6 at 10 or above. Subscribing comes before the automatic zoom, so its
    // changes are heard.
    dragCamera.OnCameraScale.Subscribe(&listener, [this, isDownScale = startScale >= cameraEndScale](float size) {
        if (isDownScale ? size <= cameraEndScale : size >= cameraEndScale) ReportAndComplete();
    });
    if (!isScaleAuto) return;
    // The zoom is the camera's, and outlasts the step.
    TweenValue(dragCamera, startScale, cameraEndScale, 1s,
               [&camera = dragCamera](float size) { camera.SetCameraSize(size); });
}

bool LinkWait::Joins(const IConnection& link) const {
    return StandsOn(link.From().Building(), from) && StandsOn(link.To().Building(), to);
}

bool LinkWait::IsLinked() const {
    return std::ranges::any_of(connectionsService.AllConnections(),
                               [this](const IConnection* link) { return Joins(*link); });
}

void WaitForConnectionBroke::Start() {
    if (!IsLinked()) return Complete();
    connectionsService.ConnectionBroke.Subscribe(&listener, [this] { ReportAndComplete(); });
}

void WaitForConnectionCreated::Start() {
    if (IsLinked()) return Complete();
    // Room is made before the player tries, or a source at its limit could not start the link.
    IncreaseMaxConnection();
    connectionsService.ConnectionAdded.Subscribe(&listener, [this](const IConnection& link) {
        if (Joins(link)) {
            ReportAndComplete();
        } else {
            // The link just added may have used up the source's spare place, so the limit is
            // checked again.
            IncreaseMaxConnection();
        }
    });
}

void WaitForConnectionCreated::IncreaseMaxConnection() const {
    const auto& links = connectionsService.AllConnections();
    const auto outgoing = std::ranges::find_if(
        links, [this](const IConnection* link) { return StandsOn(link->From().Building(), from); });
    // The source is reached through one of its links. Without any, its limit is left as it is.
    if (outgoing == links.end()) return;

    // The limit is not saved but the links are, so after a restart there may be several too many.
    IConnectable& source = (*outgoing)->From();
    const int count = connectionsService.CountFrom(source);
    const int limit = source.MaxOutTransfersCount();
    // With a limit of 1 and 3 links restored, the limit becomes 4. With a limit of 2 and 1 link it
    // stays, as does a negative limit.
    if (limit >= 0 && count >= limit) source.SetMaxOutTransfersCount(count + 1);
}

void WaitForHexOpened::Start() {
    if (map.GetHexTile(hex).Open()) return Complete();
    map.Opened.Subscribe(&listener, [this](Hex opened) {
        if (opened == hex) ReportAndComplete();
    });
}

void WaitForHexUpgradeTap::Start() {
    signalBus.Subscribe<ClickOnBuildingSignal>(&listener, [this](const ClickOnBuildingSignal& signal) {
        if (StandsOn(signal.building, hex)) ReportAndComplete();
    });
}

void WaitForUpgradeTap::Start() {
    signalBus.Subscribe<UpgradeBuildingSignal>(&listener, [this](const UpgradeBuildingSignal& signal) {
        if (StandsOn(signal.hexBuilding, hex)) ReportAndComplete();
    });
}

void WaitForLockOpened::Start() {
    // A sector beyond the awaited one counts as well, here and in the subscription.
    if (sectors.Current() >= sectorIndex) return Complete();
    sectors.CurrentSectorChanged.Subscribe(&listener, [this] {
        if (sectors.Current() >= sectorIndex) ReportAndComplete();
    });
}

void WaitForX2BoostActivate::Start() {
    signalBus.Subscribe<X2BoostActivateSignal>(&listener, [this] { ReportAndComplete(); });
}

}  // namespace tanwick::game
