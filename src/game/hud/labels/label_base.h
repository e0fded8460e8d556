#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tanwick::game {

class IHexBuilding;
struct Layout;

/// Where on its hex a label sits. The values 0 to 5 are the corners of the hex layout.
enum class CornerEnum { Center = -1, TopRight, BottomRight, Bottom, BottomLeft, TopLeft, Top, Right, Left };

/// From the centre of a hex, on the ground. Throws for a value that is none of the above.
Vec3 CornerOffset(const Layout& layout, CornerEnum corner);

/// Something on the canvas that belongs to a place on the map. It lets touches through.
class IBaseWorldSpaceUI {
public:
    virtual ~IBaseWorldSpaceUI() = default;

    virtual GameObject& Root() const = 0;
    virtual CornerEnum Corner() const = 0;
    virtual bool HideOnFarDistance() const = 0;
    /// Before it is first enabled.
    virtual void OnInitialized() = 0;
};

class IBuildingWorldSpaceUI : public IBaseWorldSpaceUI {
public:
    virtual IHexBuilding& Building() const = 0;
    virtual void SetBuilding(IHexBuilding& value) = 0;
};

/// What a label's template says about where and when it shows.
struct LabelPlacement {
    CornerEnum corner = CornerEnum::Center;
    bool hideOnFarDistance = false;
};

/// A label has its building before it is first enabled. It follows the building's models only while it is enabled,
/// and reads them anew each time it is shown.
class BuildingUIBase : public Component, public IBuildingWorldSpaceUI {
public:
    explicit BuildingUIBase(LabelPlacement placement = {}) : placement(placement) {}

    GameObject& Root() const final { return gameObject(); }
    CornerEnum Corner() const final { return placement.corner; }
    bool HideOnFarDistance() const final { return placement.hideOnFarDistance; }
    void OnInitialized() override {}
    IHexBuilding& Building() const final { return *building; }
    void SetBuilding(IHexBuilding& value) final { building = &value; }

private:
    LabelPlacement placement;
    IHexBuilding* building = nullptr;
};

/// The same for what belongs to the map's coins.
class CoinUIBase : public Component, public IBaseWorldSpaceUI {
public:
    explicit CoinUIBase(LabelPlacement placement = {}) : placement(placement) {}

    GameObject& Root() const final { return gameObject(); }
    CornerEnum Corner() const final { return placement.corner; }
    bool HideOnFarDistance() const final { return placement.hideOnFarDistance; }
    void OnInitialized() override {}

private:
    LabelPlacement placement;
};

}  // namespace tanwick::game
