/*
 * Runs the life of a window's logic for two kinds of controller: one drives a separate view, the
 * other is a component on the window's own object. The base guards input and activation with flags
 * and leaves the switching of input to each kind. Opening and closing change their flag first,
 * then play the animation and report through the callback. While open, both kinds listen for a
 * turn of the screen.
 */
#include "game/windows/controllers/window_controllers.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "game/windows/manager/manager_contracts.h"
#include "game/windows/utils/safe_area_content.h"

namespace tanwick::morvik {

void WindowControllerBase::Subscribe() {
    if (isSubscribed) return;
    TakeInput();
    isSubscribed = true;
    auto& input = Global<Input>();
    // Saved before the window applies its own rule, for `Unsubscribe` to put back: if the switch
    // was on, a `Disabled` window turns it off here and on again there.
    wasMultiTouch = input.MultiTouchEnabled();
    if (MultiTouch() != UiMultiTouch::Ignore) input.SetMultiTouchEnabled(MultiTouch() == UiMultiTouch::Enabled);
}

void WindowControllerBase::Unsubscribe() {
    if (!isSubscribed) return;
    ReleaseInput();
    OnUnsubscribe();
    isSubscribed = false;
    if (MultiTouch() != UiMultiTouch::Ignore) Global<Input>().SetMultiTouchEnabled(wasMultiTouch);
}

void WindowControllerBase::Activate() {
    if (!std::exchange(isActive, true)) OnActive();
}

void WindowControllerBase::Inactivate() {
    if (std::exchange(isActive, false)) OnInactive();
}

void PlainWindowController::Init(IWindowsManager& windowManager, IWindowView* windowView) {
    manager = &windowManager;
    view = dynamic_cast<AbstractWindowView*>(windowView);
    // The view may outlive this controller, so the callback holds a reference that it can test,
    // not a bare `this`.
    view->SetFinalizeCallback([self = Ref(this)] {
        if (self) self->OnFinalize();
    });
    OnInit();
}

void PlainWindowController::Open(bool playAnimation, Action onComplete) {
    // Already open counts as done: the callback still runs, so a caller that waits for it can go
    // on.
    if (std::exchange(isOpen, true)) return Invoke(onComplete);
    manager->OrientationChanged.Subscribe(this, &PlainWindowController::FollowOrientation);
    view->Open(playAnimation, std::move(onComplete));
    OnOpen();
}

void PlainWindowController::Close(bool playAnimation, Action onComplete) {
    if (!std::exchange(isOpen, false)) return Invoke(onComplete);
    manager->OrientationChanged.Unsubscribe(this, &PlainWindowController::FollowOrientation);
    view->Close(playAnimation, [self = Ref(this), onComplete = std::move(onComplete)] {
        // The callback may destroy the controller, so `self` is tested after it has run.
        Invoke(onComplete);
        if (self) self->OnClose();
    });
}

void PlainWindowController::TakeInput() {
    OnSubscribe();
    view->Subscribe();
}

void PlainWindowController::FollowOrientation(ScreenOrientation orientation) {
    OnOrientationChanged(orientation);
    auto& next = dynamic_cast<AbstractWindowView&>(manager->GetWindow(ViewType()));
    // A view that serves the new orientation too is answered again, and then nothing is swapped.
    if (view == &next) return;

    NotifyViewChange(*view, next);
    // `Unsubscribe` clears the flag and works on `view`, so the flag is read first and the old
    // view is released before `view` changes.
    const bool wasSubscribed = IsSubscribed();
    Unsubscribe();
    view->Close(false, {});
    view = next;
    // `Open` sets the parent again, which may move the view among its siblings, so its place is
    // read before and restored after.
    const int place = next.gameObject().SiblingIndex();
    next.Open(false, {});
    next.gameObject().SetSiblingIndex(place);
    if (wasSubscribed) Subscribe();
}

void AbstractWindowViewController::Init(IWindowsManager& windowManager, IWindowView* /*windowView*/) {
    manager = &windowManager;
    viewType = Injection().Consumer();
    fittings = WindowFittings(gameObject());
    OnInit();
}

void AbstractWindowViewController::Open(bool playAnimation, Action onComplete) {
    if (std::exchange(isOpen, true)) return Invoke(onComplete);
    gameObject().SetActive(true);
    BringToFront(gameObject());
    OnOpen();
    manager->OrientationChanged.Subscribe(this, &AbstractWindowViewController::OnOrientationChanged);
    fittings.Show(playAnimation, std::move(onComplete));
}

void AbstractWindowViewController::Close(bool playAnimation, Action onComplete) {
    if (!std::exchange(isOpen, false)) return Invoke(onComplete);
    manager->OrientationChanged.Unsubscribe(this, &AbstractWindowViewController::OnOrientationChanged);
    fittings.Hide(playAnimation, [this, onComplete = std::move(onComplete)] {
        gameObject().SetActive(false);
        OnClose();
        Invoke(onComplete);
    });
}

void AbstractWindowViewController::OnOrientationChanged(ScreenOrientation orientation) {
    // The subscription calls the override of a subclass, which must call this one too if the safe
    // area is to be refitted.
    if (safeArea) safeArea->OnRotate(orientation);
}

void AbstractWindowViewController::TakeInput() {
    fittings.SetInput(true);
    OnSubscribe();
}

}  // namespace tanwick::morvik
