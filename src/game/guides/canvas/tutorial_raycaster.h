#pragma once

#include <utility>
#include <vector>

#include "engine/ui/pointer/raycaster.h"

namespace tanwick::game {

/// Stands in for a canvas's raycaster during a lock, and lets through only the touches on the allowed objects and
/// inside them. Without any it lets all through.
class TutorialRaycaster final : public Raycaster {
public:
    explicit TutorialRaycaster(bool areAllInputsBlocked = false) : areAllInputsBlocked(areAllInputsBlocked) {}

    void SetAllowedObjects(std::vector<Ref<GameObject>> objects) { allowedObjects = std::move(objects); }
    void Raycast(const PointerEvent& pointer, std::vector<RaycastHit>& hits) override;

private:
    bool IsAllowed(const GameObject& object) const;

    std::vector<Ref<GameObject>> allowedObjects;
    bool areAllInputsBlocked;
};

/// Marks an object whose raycasters no guide switches off.
class ForceGraphicRaycasterActive final : public Component {};

}  // namespace tanwick::game
