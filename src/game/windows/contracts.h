#pragma once

#include <functional>
#include <memory>

#include "engine/core/type_id.h"
#include "game/windows/utils/screen_utils.h"

namespace tanwick {
class GameObject;
}

/// A self-contained framework for the windows of one canvas. It knows the engine and nothing of the game.
namespace tanwick::morvik {

class IWindowsManager;

/// Any completion callback may be empty.
using Action = std::function<void()>;

inline void Invoke(const Action& action) {
    if (action) action();
}

/// What a window does with the multi-touch switch while it has input.
enum class UiMultiTouch { Ignore, Enabled, Disabled };

class IWindowTransition {
public:
    virtual ~IWindowTransition() = default;
    /// `newWindow` is null when the last window leaves.
    virtual void Transition(GameObject& oldWindow, GameObject* newWindow, Action onComplete) = 0;
};
using TransitionPtr = std::shared_ptr<IWindowTransition>;

/// A component on a view's object that plays its appearance.
class IShowAnimation {
public:
    virtual ~IShowAnimation() = default;
    virtual void PlayShow(Action onComplete) = 0;
};

class IHideAnimation {
public:
    virtual ~IHideAnimation() = default;
    virtual void PlayHide(Action onComplete) = 0;
};

class IWindowView {
public:
    virtual ~IWindowView() = default;

    virtual UiMultiTouch MultiTouch() const = 0;
    virtual bool IsStatusBar() const = 0;
    /// The orientations that it serves.
    virtual ScreenOrientation Orientation() const = 0;
    virtual void SetOrientation(ScreenOrientation mask) = 0;

    virtual void Init() = 0;
    virtual void Open(bool playAnimation, Action onComplete) = 0;
    virtual void Close(bool playAnimation, Action onComplete) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void SetFinalizeCallback(Action callback) = 0;
};

/// The logic of a window. Open means shown, subscribed that it takes input, active that it is the current one.
class IWindowController {
public:
    virtual ~IWindowController() = default;

    virtual UiMultiTouch MultiTouch() const = 0;
    virtual bool IsStatusBar() const = 0;
    virtual bool IsSubscribed() const = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsActive() const = 0;
    virtual TypeId ViewType() const = 0;

    /// Once, right after creation.
    virtual void Init(IWindowsManager& windowManager, IWindowView* windowView) = 0;
    virtual GameObject& GetView() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Activate() = 0;
    virtual void Inactivate() = 0;
    virtual void Open(bool playAnimation, Action onComplete) = 0;
    virtual void Close(bool playAnimation, Action onComplete) = 0;

    /// Kept for the host; the framework never reads them.
    TransitionPtr DefaultOpenTransaction;
    TransitionPtr DefaultCloseTransaction;
};
using WindowEventHandler = std::function<void(IWindowController&)>;

/// A controller that is its own view, and so is copied from a template rather than constructed.
class IWindowViewController : public virtual IWindowController {};

/// A controller that receives a value before it is pushed.
template <class T>
class IOpen {
public:
    virtual ~IOpen() = default;
    virtual void Open(T value) = 0;
};

/// For hosts that make their views themselves.
class ITemplateFactory {
public:
    virtual ~ITemplateFactory() = default;
    virtual IWindowView& GetWindow(TypeId viewType) = 0;
};

}  // namespace tanwick::morvik
