#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/windows/utils/screen_utils.h"

namespace tanwick::morvik {

class ISafeArea {
public:
    virtual ~ISafeArea() = default;
    virtual bool IsApplied() const = 0;
    virtual void Apply() = 0;

    Event<> Applied;
};

class SafeAreaBase : public Component, public ISafeArea {
public:
    bool IsApplied() const override { return isApplied; }
    virtual void OnRotate(ScreenOrientation newOrientation) = 0;

protected:
    bool isApplied = false;
};

/// Fits its rectangle, which covers the screen when it is first applied, between the top and the bottom of the safe
/// area. The side margins are not applied.
class SafeAreaContent : public SafeAreaBase {
public:
    explicit SafeAreaContent(bool manualApply = false) : manualApply(manualApply) {}

    void Apply() override;
    void OnRotate(ScreenOrientation newOrientation) override;

private:
    void Awake() override;

    bool manualApply;
    std::optional<Rect> initialRect;
    ScreenOrientation currentOrientation = ScreenOrientation::Nothing;
};

}  // namespace tanwick::morvik
