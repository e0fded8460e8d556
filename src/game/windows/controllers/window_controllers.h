#pragma once

#include <concepts>
#include <utility>

#include "engine/scene/component.h"
#include "game/windows/controllers/window_view.h"

namespace tanwick::morvik {

class SafeAreaBase;

/// What both kinds of controller share: the three flags, the multi-touch rule and the hooks.
class WindowControllerBase : public virtual IWindowController {
public:
    bool IsSubscribed() const final { return isSubscribed; }
    bool IsOpen() const final { return isOpen; }
    bool IsActive() const final { return isActive; }

    void Subscribe() final;
    void Unsubscribe() final;
    void Activate() final;
    void Inactivate() final;

protected:
    IWindowsManager& Manager() const { return *manager; }

    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnActive() {}
    virtual void OnInactive() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void OnOrientationChanged(ScreenOrientation /*orientation*/) {}

    IWindowsManager* manager = nullptr;
    bool isOpen = false;

private:
    /// Also runs `OnSubscribe`, before or after as suits the kind.
    virtual void TakeInput() = 0;
    virtual void ReleaseInput() = 0;

    bool isSubscribed = false;
    bool isActive = false;
    bool wasMultiTouch = true;
};

/// The part of `AbstractWindowController` that does not depend on the view's class.
class PlainWindowController : public Owner, public WindowControllerBase {
public:
    UiMultiTouch MultiTouch() const final { return view->MultiTouch(); }
    bool IsStatusBar() const final { return view && view->IsStatusBar(); }
    ScreenOrientation Orientation() const { return view->Orientation(); }
    GameObject& GetView() const final { return view->gameObject(); }

    void Init(IWindowsManager& windowManager, IWindowView* windowView) final;
    void Open(bool playAnimation, Action onComplete) final;
    void Close(bool playAnimation, Action onComplete) final;

protected:
    /// The view's object is being destroyed.
    virtual void OnFinalize() {}

    Ref<AbstractWindowView> view;

private:
    virtual void NotifyViewChange(AbstractWindowView& oldView, AbstractWindowView& newView) = 0;
    void TakeInput() final;
    void ReleaseInput() final { view->Unsubscribe(); }
    void FollowOrientation(ScreenOrientation orientation);
};

/// A plain class that drives a view of class T. While it is open it swaps to the view made for the new orientation
/// when the screen turns.
template <std::derived_from<AbstractWindowView> T>
class AbstractWindowController : public PlainWindowController {
public:
    TypeId ViewType() const final { return TypeId::Of<T>(); }

protected:
    T& View() const { return dynamic_cast<T&>(*view); }
    virtual void OnViewChange(T& /*oldView*/, T& /*newView*/) {}

private:
    void NotifyViewChange(AbstractWindowView& oldView, AbstractWindowView& newView) final {
        OnViewChange(dynamic_cast<T&>(oldView), dynamic_cast<T&>(newView));
    }
};

/// A controller that is its own view. When the screen turns it stays, and refits its safe area.
class AbstractWindowViewController : public Component, public WindowControllerBase, public IWindowViewController {
public:
    UiMultiTouch MultiTouch() const final { return multiTouch; }
    bool IsStatusBar() const final { return isStatusBar; }
    TypeId ViewType() const final { return viewType; }
    GameObject& GetView() const final { return gameObject(); }
    SafeAreaBase* SafeArea() const { return safeArea; }

    void Init(IWindowsManager& windowManager, IWindowView* windowView) final;
    void Open(bool playAnimation, Action onComplete) final;
    void Close(bool playAnimation, Action onComplete) final;

    /// For the template to set.
    bool isStatusBar = false;
    SafeAreaBase* safeArea = nullptr;
    UiMultiTouch multiTouch = UiMultiTouch::Ignore;

protected:
    void OnOrientationChanged(ScreenOrientation orientation) override;

private:
    void TakeInput() final;
    void ReleaseInput() final { fittings.SetInput(false); }

    WindowFittings fittings;
    TypeId viewType;
};

}  // namespace tanwick::morvik
