/*
 * Tracks whether a control is pressed and may be used, raising its events only when a value really
 * changes.
 */
#include "engine/ui/controls/control.h"

#include <utility>

#include "engine/ui/canvas.h"

namespace tanwick {

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Listeners of InteractableChanged thus find the press already ended.
    SetPressed(false);
    InteractableChanged.Raise(value);
}

bool Control::AcceptsInput() const {
    if (!interactable || !IsActiveAndEnabled() || gameObject().IsDestroying()) return false;
    // One group that is not interactable, at any height, is enough to refuse.
    for (const RectTransform* rect = FindRect(gameObject()); rect; rect = rect->ParentRect()) {
        if (rect->roles.group && !rect->roles.group->interactable) return false;
    }
    return true;
}

void Control::OnPointerDown(const PointerEvent&) {
    SetPressed(AcceptsInput());
}

void Control::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Control::OnDisable() {
    SetPressed(false);
}

void Control::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) PressedChanged.Raise(value);
}

}  // namespace tanwick
