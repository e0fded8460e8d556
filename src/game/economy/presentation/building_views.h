#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tanwick {
class ModelView;
class ParticleSystem;
class SignalBus;
}  // namespace tanwick

namespace tanwick::game {

class BuildingModel;
class IHexBuilding;

/// Makes a building look busy while it is linked: a factory once a link feeds it, any other from its first link.
class BuildingConnectableView final : public Component {
public:
    void SetModel(BuildingModel& value) { model = &value; }

    // For the template to fill.
    Ref<ModelView> connectedAnimator;
    std::vector<Ref<ParticleSystem>> connectedParticles;
    Event<> OnResourceReceived;
    Event<> OnResourceSent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnConnected();
    void OnDisconnected();
    void SetWorking(bool working);

    BuildingModel* model = nullptr;
};

/// Tells the template when the building has opened.
class BuildingOpenView final : public Component {
public:
    void SetModel(BuildingModel& value) { model = &value; }
    void SetOpenState();

    Event<> OnOpen;

private:
    void OnEnable() override;
    void OnDisable() override;

    BuildingModel* model = nullptr;
    bool shownOpen = false;
};

/// Announces a building to the labels over the map for as long as it is open and active.
class BuildingUIRegistrator final : public Component {
public:
    void ModelOnOpened();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool HasModel() const;

    Inject<SignalBus> signalBus;
    IHexBuilding* hexBuilding = nullptr;
};

}  // namespace tanwick::game
