#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick {
class Image;
}

namespace tanwick::game {

/// Answers where something is on the screen now.
using ScreenAnchor = std::function<Vec2()>;

/// A hand that shows the player a gesture. Its object's position is the point to be touched.
class GuideHand final : public Component {
public:
    enum class Gesture { Tap, Drag, Zoom };

    struct Route {
        Vec2 from;
        Vec2 to;
    };

    static GuideHand& BuildTap(GameObject& object);
    static GuideHand& BuildDrag(GameObject& object);
    /// Two fingers, or the wheel where the player zooms with one.
    static GuideHand& BuildZoom(GameObject& object);

    explicit GuideHand(Gesture gesture) : gesture(gesture) {}

    Gesture ShownGesture() const { return gesture; }
    /// Of a drag.
    const std::optional<Route>& ShownRoute() const { return route; }
    /// A `progress` outside 0 to 1 carries the hand past the ends.
    void PlaceOnRoute(Route value, float progress);
    /// Hides it at once, so that it is never seen beside its successor, and destroys it.
    void Remove();

    /// Raised late in every frame, when the camera and the interface have moved.
    Event<> Following;

private:
    void LateUpdate() override { Following.Raise(); }

    Gesture gesture;
    std::optional<Route> route;
    std::vector<Ref<GameObject>> routeDots;
};

/// Flips an image through its sprites for as long as it is active. The last stays `delayForEndFrame` longer.
class SwapSpriteOnDelay final : public Component {
public:
    SwapSpriteOnDelay(Image& image, std::vector<Sprite> sprites, Seconds delay = 1s, Seconds delayForEndFrame = 0s)
        : image(image), sprites(std::move(sprites)), delay(delay), delayForEndFrame(delayForEndFrame) {}

private:
    void OnEnable() override { StartRoutine(Swap()); }
    Task<> Swap();

    Image& image;
    std::vector<Sprite> sprites;
    Seconds delay;
    Seconds delayForEndFrame;
};

}  // namespace tanwick::game
