#pragma once

#include "engine/core/math.h"
#include "game/windows/contracts.h"

namespace tanwick::morvik {

enum class SwipeAnimationType { FromLeftToRight, FromRightToLeft, Down, DownUp };

/// A slide by the size of the old window.
class WindowSwipeTransition : public IWindowTransition {
public:
    WindowSwipeTransition(SwipeAnimationType animationType, float duration)
        : _animationType(animationType), _duration(duration) {}

protected:
    Vec3 Travel(const GameObject& oldWindow) const;
    void Slide(GameObject& window, Vec3 to, Action onComplete) const;

private:
    SwipeAnimationType _animationType;
    float _duration;
};

/// Slides the new window in over the old one.
class WindowSwipeTransitionForward final : public WindowSwipeTransition {
public:
    using WindowSwipeTransition::WindowSwipeTransition;
    void Transition(GameObject& oldWindow, GameObject* newWindow, Action onComplete) override;
};

/// Slides the old window off the new one, and leaves it there.
class WindowSwipeTransitionBack final : public WindowSwipeTransition {
public:
    using WindowSwipeTransition::WindowSwipeTransition;
    void Transition(GameObject& oldWindow, GameObject* newWindow, Action onComplete) override;
};

}  // namespace tanwick::morvik
