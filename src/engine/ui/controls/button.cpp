/*
 * Turns clicks into events while input is accepted; a toggle that changes raises Shown first, then
 * ValueChanged, and setting the value it already has raises neither.
 */
#include "engine/ui/controls/button.h"

#include <utility>

namespace tanwick {

void Button::OnClick(const PointerEvent&) {
    if (AcceptsInput()) Clicked.Raise();
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    ValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    if (std::exchange(on, value) != value) Shown.Raise(value);
}

void Toggle::OnClick(const PointerEvent&) {
    if (AcceptsInput()) SetIsOn(!on);
}

}  // namespace tanwick
