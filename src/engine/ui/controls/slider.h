#pragma once

#include "engine/ui/controls/control.h"

namespace tanwick {

/// A value between two ends, from left to right. One that is not interactable is a progress bar.
class Slider : public Control, public DragHandler {
public:
    /// `fill` spans its parent up to the value and `handle` rides on it. Either may be null.
    explicit Slider(RectTransform* fill = nullptr, RectTransform* handle = nullptr);

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    bool wholeNumbers = false;
    Event<float> ValueChanged;

    void OnPointerDown(const PointerEvent& pointer) override;
    bool OnBeginDrag(const PointerEvent&) override { return AcceptsInput(); }
    void OnDrag(const PointerEvent& pointer) override;

private:
    void Show();

    RectTransform* fill;
    RectTransform* handle;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace tanwick
