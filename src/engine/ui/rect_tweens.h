#pragma once

#include "engine/tween/tween.h"

namespace tanwick {

class CanvasGroup;
class RectTransform;

Tween FadeTo(CanvasGroup& group, float alpha, Seconds duration);

// Like all tweens of a transform, these have its object as their target.
Tween AnchorMoveTo(RectTransform& rect, Vec2 anchoredPosition, Seconds duration);
Tween SizeTo(RectTransform& rect, Vec2 sizeDelta, Seconds duration);

}  // namespace tanwick
