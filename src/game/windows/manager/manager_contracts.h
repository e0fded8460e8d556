#pragma once

#include <concepts>
#include <utility>

#include "engine/core/event.h"
#include "game/windows/navigation/navigation_stack.h"

namespace tanwick::morvik {

/// The host's entry point to the framework. Opening and going back answer the window that is on top then, or null.
class IWindowsManager {
public:
    virtual ~IWindowsManager() = default;

    virtual ScreenOrientation Orientation() const = 0;

    template <std::derived_from<IWindowController> T>
    bool IsOpened() const {
        return Holds(WindowType::Of<T>());
    }

    template <std::derived_from<IWindowController> T>
    IWindowController* Open(bool isPopup = false) {
        return Push(WindowType::Of<T>(), {}, isPopup, nullptr);
    }

    template <std::derived_from<IWindowController> T>
    IWindowController* Open(const TransitionPtr& transition) {
        return Push(WindowType::Of<T>(), {}, false, transition);
    }

    template <std::derived_from<IWindowController> T, class TX>
    IWindowController* Open(TX value, bool isPopup) {
        return Push(WindowType::Of<T>(), Deliver(std::move(value)), isPopup, nullptr);
    }

    template <std::derived_from<IWindowController> T, class TX>
    IWindowController* Open(TX value, const TransitionPtr& transition) {
        return Push(WindowType::Of<T>(), Deliver(std::move(value)), false, transition);
    }

    virtual IWindowController* Back(const TransitionPtr& transition) = 0;
    virtual IWindowController* Back(int count, const TransitionPtr& transition) = 0;

    template <std::derived_from<IWindowController> T>
    IWindowController* BackToSelectWindow(const TransitionPtr& transition = nullptr) {
        return ReturnTo(WindowType::Of<T>(), transition);
    }

    template <std::derived_from<IWindowController> T>
    bool Close(bool withOpenPrevious) {
        return Remove(WindowType::Of<T>(), withOpenPrevious);
    }

    /// True when another window has become the top.
    virtual bool CloseTopmost(bool withOpenPrevious) = 0;

    /// The view of that class for the current orientation, copied at first need.
    virtual IWindowView& GetWindow(TypeId type) = 0;
    template <std::derived_from<IWindowView> T>
    T& GetView() {
        return dynamic_cast<T&>(GetWindow(TypeId::Of<T>()));
    }

    virtual void Unload() = 0;

    /// Raised as soon as the stack has changed, before any animation has ended.
    Event<IWindowController&> OpenWindow;
    Event<IWindowController&> WindowClosed;
    Event<ScreenOrientation> OrientationChanged;
    /// Answers the back key in place of `Back`, until the next navigation.
    Action OnEscape;

private:
    virtual bool Holds(const WindowType& type) const = 0;
    virtual IWindowController* Push(const WindowType& type, const ValueDelivery& value, bool isPopup,
                                    const TransitionPtr& transition) = 0;
    virtual IWindowController* ReturnTo(const WindowType& type, const TransitionPtr& transition) = 0;
    virtual bool Remove(const WindowType& type, bool withOpenPrevious) = 0;
};

/// A smaller contract, for a host that brings a manager of its own.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    virtual IWindowController* GetTop() const = 0;
    virtual bool IsOpened(const WindowType& type) const = 0;
    virtual IWindowController* Open(const WindowType& type, const ValueDelivery& value, bool isPopup) = 0;
    virtual IWindowController* Open(const WindowType& type, const ValueDelivery& value,
                                    const TransitionPtr& transition) = 0;
    virtual IWindowController* Back(const TransitionPtr& transition) = 0;
    virtual IWindowController* BackToSelectWindow(const WindowType& type, const TransitionPtr& transition) = 0;
    virtual bool Close(const WindowType& type) = 0;
    virtual void Unload() = 0;

    Event<IWindowController&> OnOpenWindow;
    Action OnEscape;
};

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;

    Action BackClick;
};

}  // namespace tanwick::morvik
