/*
 * Turns presses and drags along a track into a number that is rounded, clamped, shown through the
 * anchors of fill and handle, and announced only if it changed.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

namespace tanwick {

Slider::Slider(RectTransform* fill, RectTransform* handle) : fill(fill), handle(handle) {
    Show();
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) ValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (std::isnan(newValue)) return;
    // Rounding comes before clamping: with whole numbers from 0 to 10, 10.6 becomes 11 and then
    // 10.
    value = std::max(minValue, std::min(wholeNumbers ? std::nearbyint(newValue) : newValue, maxValue));
    Show();
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps the old value to the new ends, raising ValueChanged if that alters it.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const RectTransform* moving = handle ? handle : fill;
    const RectTransform& track = moving ? *moving->ParentRect() : RectOf(*this);
    if (!AcceptsInput() || track.Size().x <= 0) return;
    const float share = (track.ScreenToLocal(pointer.position).x - track.LocalRect().min.x) / track.Size().x;
    // The share may lie outside 0 to 1: at 1.3, a range of 0 to 10 gives 13, which SetValue clamps
    // to 10.
    SetValue(std::lerp(minValue, maxValue, share));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace tanwick
