#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer/handlers.h"

namespace tanwick {

/// Something that a finger presses. It is reached through any graphic on or below its object that is a raycast
/// target, and blocks touches also while it is not interactable.
class Control : public Component, public PressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled, interactable, and in no canvas group that is not.
    bool AcceptsInput() const;
    bool Pressed() const { return pressed; }

    Event<bool> PressedChanged;
    Event<bool> InteractableChanged;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDisable() override;

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
};

}  // namespace tanwick
