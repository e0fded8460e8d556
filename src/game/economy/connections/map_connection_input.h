#pragma once

#include <vector>

#include "engine/core/injection.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/input/finger.h"
#include "game/foundation/lifecycle.h"

namespace tanwick {
class Collider;
}

namespace tanwick::game {

class BuildingEffect;
class ConnectionsService;
class DragCamera;
class IConnectable;
class IConnection;
class Map;
class MapConnectionSettings;
class MapUserInput;
class WorldHierarchyProvider;

/// The drag that makes a link, and the tests of the tap that breaks one. While a drag runs, the buildings that it
/// could reach glow, and a preview follows the finger.
class MapConnectionInput final : public IManuallyTickable {
public:
    void StartConnection(IConnectable& source, const Finger& draggingFinger);
    void Tick() override;
    /// Makes the link to the target of the latest frame, if there is one and `forceBreak` is false.
    void FinishConnection(bool forceBreak);

    /// The oldest link whose line the finger touches, or null.
    IConnection* IsTapOnConnection(const Finger& tap) const;
    /// Whether the finger is about equally far from both ends.
    bool IsTapOnConnectionMiddle(const IConnection& connection, const Finger& tap) const;
    void BreakConnection(IConnection& connection);

private:
    struct Aim {
        IConnectable* target = nullptr;
        bool refused = false;
    };

    void HighlightCandidates();
    void RemoveHighlights();
    /// Whether the source has goods for the target, and no link to it yet.
    bool CanSupply(const IConnectable& target) const;
    Aim AimAtCurrentHex() const;
    Collider* FirstObstacle(Vec3 start, Vec3 end) const;
    Vec3 FingerPoint() const;
    Vec3 ScreenPointOf(const IConnectable& endpoint) const;
    float BreakRadius() const;

    Inject<ConnectionsService> connectionsService;
    Inject<MapConnectionSettings> mapConnectionSettings;
    Inject<DragCamera> dragCamera;
    Inject<Map> map;
    Inject<WorldHierarchyProvider> worldHierarchyProvider;
    Inject<MapUserInput> mapUserInput;

    std::vector<BuildingEffect*> turnedOnBuildingEffectObject;
    IConnectable* from = nullptr;
    IConnectable* to = nullptr;
    Ref<const Finger> finger;
};

}  // namespace tanwick::game
