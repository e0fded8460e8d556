#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/ui/graphics/sprite.h"

namespace tanwick::game {

/// Icons that burst out of one point of the screen and fly to another.
class IFlyResource {
public:
    struct Options {
        std::optional<int> count;
        /// Runs when the last icon lands.
        std::function<void()> onComplete;
    };

    virtual ~IFlyResource() = default;

    virtual IFlyResource& SetIcon(Sprite sprite) = 0;
    virtual IFlyResource& SetFromPosition(Vec3 position) = 0;
    virtual IFlyResource& SetToPosition(Vec3 position) = 0;
    virtual void Fly(const Options& options) = 0;
};

/// The scene's one fly effect. The icons are its children, and flights do not disturb each other.
class FlyResourceBehaviour final : public Component, public IFlyResource {
public:
    IFlyResource& SetIcon(Sprite sprite) override { return iconToShow = sprite, *this; }
    IFlyResource& SetFromPosition(Vec3 position) override { return fromPos = position, *this; }
    IFlyResource& SetToPosition(Vec3 position) override { return toPos = position, *this; }
    void Fly(const Options& options) override;

    Event<> onFlyStarted;

private:
    void FlyCoin(Vec3 from, Vec3 to, Seconds delay, std::function<void()> onComplete);

    Sprite iconToShow;
    Vec3 fromPos{0};
    Vec3 toPos{0};
};

}  // namespace tanwick::game
