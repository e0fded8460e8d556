#pragma once

#include "engine/core/math.h"

namespace tanwick {
class RectTransform;
}

namespace tanwick::morvik {

/// A bit mask. The screen itself is always `Portrait` or `Landscape`.
enum class ScreenOrientation { Nothing = 0, Portrait = 1, Landscape = 2, Everything = 3 };

inline ScreenOrientation operator|(ScreenOrientation a, ScreenOrientation b) {
    return static_cast<ScreenOrientation>(static_cast<int>(a) | static_cast<int>(b));
}

inline bool Serves(ScreenOrientation mask, ScreenOrientation orientation) {
    return (mask | orientation) == mask;
}

namespace ScreenUtils {

enum class TypeOfMobileDevice { Phone = 1, Phone5 = 2, PhoneX = 4, Tablet = 8, All = 15 };

float MinDimension();
Rect SafeArea();
bool IsLandscape();

// These three are worked out once, and stay as they are when the screen turns.
/// The long side over the short one.
float ScreenAspect();
TypeOfMobileDevice DeviceType();
bool IsTablet();

/// The safe area in the units of a rectangle that covers the screen.
Rect ScaledSafeArea(const Rect& rect);
Rect ScaledSafeArea(const RectTransform& fullScreen);

}  // namespace ScreenUtils
}  // namespace tanwick::morvik
