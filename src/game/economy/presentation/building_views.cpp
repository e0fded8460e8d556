/*
 * Three components that turn events of the building's model into events, animation, particles and
 * signals for the presentation. Each subscribes when enabled and unsubscribes when disabled, so it
 * misses whatever happens in between. For that reason each also reads the current state on
 * enabling and catches up. Without a model they do nothing, so the model has to be set before they
 * are enabled.
 */
#include "game/economy/presentation/building_views.h"

#include "engine/inject/signal_bus.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/game_object.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/signals.h"

namespace tanwick::game {

void BuildingConnectableView::OnEnable() {
    if (!model) return;
    Connectable& endpoint = model->Connectable();
    endpoint.ResourceReceived.Subscribe(this, [this] { OnResourceReceived.Raise(); });
    endpoint.ResourceSent.Subscribe(this, [this] { OnResourceSent.Raise(); });
    endpoint.ConnectionCreated.Subscribe(this, &BuildingConnectableView::OnConnected);
    endpoint.Disconnected.Subscribe(this, &BuildingConnectableView::OnDisconnected);
    // A link made while this was disabled raised no event here.
    if (endpoint.IsConnected()) OnConnected();
}

void BuildingConnectableView::OnDisable() {
    if (!model) return;
    Connectable& endpoint = model->Connectable();
    endpoint.ResourceReceived.Unsubscribe(this);
    endpoint.ResourceSent.Unsubscribe(this);
    endpoint.ConnectionCreated.Unsubscribe(this);
    endpoint.Disconnected.Unsubscribe(this);
}

void BuildingConnectableView::OnConnected() {
    const bool needsInput = model->Generator() && model->Generator()->RequiredInResource();
    // A factory whose only link leads away from it stays idle, as nothing feeds it; a building
    // without inputs starts with that same link.
    if (!needsInput || model->Connectable().IsConnectedTo()) SetWorking(true);
}

void BuildingConnectableView::OnDisconnected() {
    if (!model->Connectable().IsConnectedTo()) SetWorking(false);
}

void BuildingConnectableView::SetWorking(bool working) {
    if (connectedAnimator) connectedAnimator->SetWorking(working);
    for (const auto& particles : connectedParticles) working ? particles->Play() : particles->Stop();
}

void BuildingOpenView::SetOpenState() {
    // Remembers that the opening was shown, so that enabling the component again does not raise
    // OnOpen a second time.
    shownOpen = true;
    OnOpen.Raise();
}

void BuildingOpenView::OnEnable() {
    if (!model) return;
    model->Opened.Subscribe(this, &BuildingOpenView::SetOpenState);
    // The building may have opened while its sector was hidden.
    if (model->Open() && !shownOpen) SetOpenState();
}

void BuildingOpenView::OnDisable() {
    if (model) model->Opened.Unsubscribe(this);
}

void BuildingUIRegistrator::ModelOnOpened() {
    signalBus->Fire(BuildingRegisterUISignal{*hexBuilding});
}

void BuildingUIRegistrator::Awake() {
    hexBuilding = gameObject().GetComponentInParent<IHexBuilding>();
}

void BuildingUIRegistrator::OnEnable() {
    if (!HasModel()) return;
    hexBuilding->Model().Opened.Subscribe(this, &BuildingUIRegistrator::ModelOnOpened);
    // A building that is already open will not raise Opened again, so it is announced here each
    // time it is enabled.
    if (hexBuilding->Open()) ModelOnOpened();
}

void BuildingUIRegistrator::OnDisable() {
    if (!HasModel()) return;
    hexBuilding->Model().Opened.Unsubscribe(this);
    // A closed building was never announced, so there is nothing to withdraw.
    if (hexBuilding->Open()) signalBus->Fire(BuildingUnRegisterUISignal{*hexBuilding});
}

bool BuildingUIRegistrator::HasModel() const {
    return hexBuilding && hexBuilding->HasModel();
}

}  // namespace tanwick::game
