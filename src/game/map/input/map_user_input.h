#pragma once

#include "engine/core/injection.h"
#include "game/foundation/lifecycle.h"
#include "game/map/hex/hex.h"

namespace tanwick::game {

class DragCamera;
class WorldHierarchyProvider;

/// Follows the pointer over the map in hexes. It hears of every touch before the others who read the map's input.
class MapUserInput final : public Owner, public IManuallyInitializable, public IManuallyDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    Hex CurrentHex() const { return currentHex; }
    /// (0, 0) between presses.
    Hex DownHex() const { return downHex; }
    /// (0, 0) during a press.
    Hex UpHex() const { return upHex; }

    Hex CalculateMouseHex() const;
    Hex CalculateFingerPosition(Vec2 screenPosition) const;

private:
    void OnFingerUpdate();
    void OnFingerDown();
    void OnFingerUp();

    Inject<DragCamera> dragCamera;
    Inject<WorldHierarchyProvider> worldHierarchyProvider;
    Hex currentHex;
    Hex downHex;
    Hex upHex;
};

}  // namespace tanwick::game
