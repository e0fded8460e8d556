#pragma once

#include "engine/ui/controls/control.h"

namespace tanwick {

/// A handler of `Clicked` may hide or destroy the button; it is never clicked again after that.
class Button : public Control {
public:
    Event<> Clicked;

    void OnClick(const PointerEvent& pointer) override;
};

/// Flips at every tap. How it looks is up to whoever listens.
class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false) : on(isOn) {}

    void SetIsOn(bool value);
    /// Raises only `Shown`.
    void SetIsOnWithoutNotify(bool value);

    Event<bool> ValueChanged;
    /// Every change, also a silent one: for the look.
    Event<bool> Shown;

    void OnClick(const PointerEvent& pointer) override;

private:
    bool on;
};

}  // namespace tanwick
