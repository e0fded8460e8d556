#pragma once

#include "engine/core/owner.h"
#include "game/foundation/lifecycle.h"

namespace tanwick {
struct Finger;
class SignalBus;
}  // namespace tanwick

namespace tanwick::game {

struct ClickOnBuildingSignal;
class DragCamera;
class HexLayout;
class UIHierarchyProvider;
class WorldHierarchyProvider;

/// Opens a building's popup when the building is tapped, and closes it when the map is touched.
class PopupsController final : public IManuallyInitializable, public IManuallyDisposable, public Owner {
public:
    PopupsController(SignalBus& signalBus, const UIHierarchyProvider& uiHierarchyProvider,
                     const WorldHierarchyProvider& worldHierarchyProvider, const DragCamera& dragCamera);

    void Initialize() override;
    void Dispose() override;

    void ClickOnBuilding(const ClickOnBuildingSignal& signal) const;
    /// For whoever is about to open a window.
    void CloseAll() const;

    /// While it is set, a tap on a building opens nothing.
    bool IsBlockedByTutorial() const { return isBlockedByTutorial; }
    void SetIsBlockedByTutorial(bool value) { isBlockedByTutorial = value; }
    /// While a guide points into the open popup, a touch beside it does not close it.
    void SetIsKeptOpenByTutorial(bool value) { isKeptOpenByTutorial = value; }

private:
    void OnFingerDown(const Finger& finger) const;

    SignalBus& signalBus;
    const UIHierarchyProvider& uiHierarchyProvider;
    const HexLayout& hexLayout;
    const DragCamera& dragCamera;
    bool isBlockedByTutorial = false;
    bool isKeptOpenByTutorial = false;
};

}  // namespace tanwick::game
