/*
 * Answers questions about the screen from the global `Screen`. Size, safe area and orientation are
 * read on each call, while the aspect and the device type are kept in one global `Device`.
 */
#include "game/windows/utils/screen_utils.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace tanwick::morvik::ScreenUtils {
namespace {

constexpr float kTabletInches = 7.8f;

float AspectOf(const Screen& screen) {
    const float aspect = screen.size.y / screen.size.x;
    // A 1080 by 1920 screen gives 1.78; turned, it gives 0.56, which is inverted to the same 1.78.
    return aspect < 1 ? 1 / aspect : aspect;
}

TypeOfMobileDevice Classify(const Screen& screen) {
    const float aspect = AspectOf(screen);
    // The diagonal is compared in pixels: at 320 dpi the limit is 7.8 * 320 = 2496.
    if (aspect <= 1.5f || glm::length(screen.size) >= kTabletInches * screen.dpi) return TypeOfMobileDevice::Tablet;
    if (aspect > 1.9f) return TypeOfMobileDevice::PhoneX;
    // A 16:9 screen, at 1.7778, falls just below this limit and is a `Phone5`.
    return aspect > 1.778 ? TypeOfMobileDevice::Phone : TypeOfMobileDevice::Phone5;
}

struct Device {
    float screenAspect = AspectOf(Global<Screen>());
    TypeOfMobileDevice deviceType = Classify(Global<Screen>());
};

}  // namespace

float MinDimension() {
    const Vec2 size = Global<Screen>().size;
    return std::min(size.x, size.y);
}

Rect SafeArea() {
    return Global<Screen>().safeArea;
}
bool IsLandscape() {
    return Global<Screen>().size.y < Global<Screen>().size.x;
}
float ScreenAspect() {
    return Global<Device>().screenAspect;
}
TypeOfMobileDevice DeviceType() {
    return Global<Device>().deviceType;
}
bool IsTablet() {
    return DeviceType() == TypeOfMobileDevice::Tablet;
}

Rect ScaledSafeArea(const Rect& rect) {
    // A 540 by 960 rectangle on a 1080 by 1920 screen halves the safe area's coordinates.
    const Vec2 scale = rect.Size() / Global<Screen>().size;
    return {SafeArea().min * scale, SafeArea().max * scale};
}

Rect ScaledSafeArea(const RectTransform& fullScreen) {
    return ScaledSafeArea(fullScreen.LocalRect());
}

}  // namespace tanwick::morvik::ScreenUtils
