/*
 * Slides a window in or out with a tween, over an offset taken from the old window's size, and
 * hands the completion to that tween.
 */
#include "game/windows/navigation/swipe_transitions.h"

#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/windows/controllers/window_view.h"

namespace tanwick::morvik {

Vec3 WindowSwipeTransition::Travel(const GameObject& oldWindow) const {
    const Vec2 size = RectOf(oldWindow).Size();
    switch (_animationType) {
        // For an old window 1080 wide, the forward slide starts the new window 1080 lower in x,
        // and the back slide ends the old one at x = 1080.
        case SwipeAnimationType::FromLeftToRight: return {size.x, 0, 0};
        case SwipeAnimationType::FromRightToLeft: return {-size.x, 0, 0};
        case SwipeAnimationType::Down: return {0, size.y, 0};
        case SwipeAnimationType::DownUp: return {0, -size.y, 0};
    }
    return Vec3(0);
}

void WindowSwipeTransition::Slide(GameObject& window, Vec3 to, Action onComplete) const {
    LocalMoveTo(window.transform(), to, Seconds(_duration)).SetEase(Ease::OutQuart).OnComplete(std::move(onComplete));
}

void WindowSwipeTransitionForward::Transition(GameObject& oldWindow, GameObject* newWindow, Action onComplete) {
    // With no new window there is no tween to report the end, so the completion runs at once.
    if (!newWindow) return Invoke(onComplete);
    newWindow->transform().SetLocalPosition(newWindow->transform().LocalPosition() - Travel(oldWindow));
    Slide(*newWindow, Vec3(0), std::move(onComplete));
}

void WindowSwipeTransitionBack::Transition(GameObject& oldWindow, GameObject* /*newWindow*/, Action onComplete) {
    // Raised above the new window, which would otherwise hide the slide.
    BringToFront(oldWindow);
    Slide(oldWindow, Travel(oldWindow), std::move(onComplete));
}

}  // namespace tanwick::morvik
