#pragma once

#include "engine/scene/game_object.h"

namespace tanwick::game {

class IHexBuilding;

/// What opens beside a building that is tapped. It is open while its object is active.
class IBuildingPopup {
public:
    virtual ~IBuildingPopup() = default;

    virtual GameObject& Self() const = 0;
    virtual void FillInfo(IHexBuilding& building) = 0;
    virtual void Open() { Self().SetActive(true); }
    virtual void Hide() { Self().SetActive(false); }
    /// What is moved to the building.
    virtual Transform& PopupTransform() const = 0;
    virtual bool IsPlaceUnderBuilding() const { return true; }
};

}  // namespace tanwick::game
