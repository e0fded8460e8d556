/*
 * Builds tweens by handing `TweenTo` a getter, a setter, a goal and a duration.
 */
#include "engine/ui/rect_tweens.h"

#include "engine/ui/canvas.h"

namespace tanwick {

Tween FadeTo(CanvasGroup& group, float alpha, Seconds duration) {
    // The lambdas hold a reference, so the group must outlive their last call.
    return TweenTo(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, duration);
}

Tween AnchorMoveTo(RectTransform& rect, Vec2 anchoredPosition, Seconds duration) {
    return TweenTo(
        rect.gameObject(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, anchoredPosition, duration);
}

Tween SizeTo(RectTransform& rect, Vec2 sizeDelta, Seconds duration) {
    // The goal is a size delta: between stretched anchors, zero means exactly as large as the
    // space between them.
    return TweenTo(
        rect.gameObject(), [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); },
        sizeDelta, duration);
}

}  // namespace tanwick
