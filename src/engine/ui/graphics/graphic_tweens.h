#pragma once

#include "engine/tween/tween.h"

namespace tanwick {

class Graphic;
class Image;

/// Changes the alpha alone.
Tween FadeTo(Graphic& graphic, float alpha, Seconds duration);
Tween ColorTo(Graphic& graphic, Color color, Seconds duration);

}  // namespace tanwick
