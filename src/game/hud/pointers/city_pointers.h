#pragma once

#include "engine/core/ordered_map.h"
#include "game/hud/pointers/edge_pointer.h"

namespace tanwick {
class Container;
}

namespace tanwick::game {

class City;
class DragCamera;
class IHexBuilding;
class PopupsController;

/// Points at one city while it is ready for its next level.
class CityPointer final : public EdgePointer {
public:
    static CityPointer& Build(GameObject& object);

    /// Ignores a building that is no city.
    void Init(IHexBuilding& hexBuilding);

private:
    void Update() override;
    void ReturnToMarker() override;
    bool CanLevelUp() const;

    Inject<PopupsController> popupsController;
    Inject<DragCamera> dragCamera;
    City* city = nullptr;
    Vec3 offsetFromBuildingCenter{0, 0, 0.3f};
};

/// Keeps one pointer for every open city.
class CityPointers final : public Component {
public:
    /// `object` belongs in a safe area.
    static CityPointers& Build(GameObject& object);

    void RegisterBuilding(IHexBuilding& hexBuilding);
    void UnregisterBuilding(const IHexBuilding& hexBuilding);

private:
    Inject<Container> instantiator;
    OrderedMap<const IHexBuilding*, CityPointer*> cities;
};

}  // namespace tanwick::game
