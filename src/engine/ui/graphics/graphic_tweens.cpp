/*
 * Builds tweens from a getter and a setter that hold the graphic by reference, so it must still
 * exist whenever they run.
 */
#include "engine/ui/graphics/graphic_tweens.h"

#include "engine/ui/graphics/image.h"

namespace tanwick {

Tween FadeTo(Graphic& graphic, float alpha, Seconds duration) {
    const auto get = [&graphic] { return graphic.Alpha(); };
    const auto set = [&graphic](float value) { graphic.SetAlpha(value); };
    return TweenTo(graphic, get, set, alpha, duration);
}

Tween ColorTo(Graphic& graphic, Color color, Seconds duration) {
    const auto get = [&graphic] { return graphic.GetColor(); };
    // Sets alpha too, so a FadeTo running on the same graphic would compete with it.
    const auto set = [&graphic](Color value) { graphic.SetColor(value); };
    return TweenTo(graphic, get, set, color, duration);
}

}  // namespace tanwick
