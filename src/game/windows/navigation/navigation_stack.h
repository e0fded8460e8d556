#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "game/windows/window_type.h"

namespace tanwick::morvik {

/// Hands a value to a controller that is about to be pushed. Empty for a push without a value.
using ValueDelivery = std::function<void(IWindowController&)>;

template <class TValue>
ValueDelivery Deliver(TValue value) {
    return [value = std::move(value)](IWindowController& controller) {
        auto* receiver = dynamic_cast<IOpen<TValue>*>(&controller);
        if (!receiver) throw std::logic_error("This window need to inherited from IOpen<T> class for open");
        receiver->Open(value);
    };
}

/// The pushes and pops answer the controller that is on top afterwards, or null.
class INavigationStack {
public:
    virtual ~INavigationStack() = default;

    virtual IWindowController* GetTop() const = 0;
    /// In the stack, whether shown or not.
    virtual bool IsOpened(const WindowType& type) const = 0;
    virtual bool IsTopPopup() const = 0;

    /// With a value, a controller that is on top already is left as it is.
    virtual IWindowController* Push(const WindowType& type, const ValueDelivery& value, bool isPopup,
                                    const TransitionPtr& transition) = 0;
    /// When there is no such window, closes all of them.
    virtual IWindowController* BackToSelectedWindow(const WindowType& type, const TransitionPtr& transition) = 0;
    /// The one operation that is ignored while another is in progress.
    virtual IWindowController* Pop(const TransitionPtr& transition, bool withOpenPrevious) = 0;
    /// The oldest window always stays.
    virtual IWindowController* Pop(int count, const TransitionPtr& transition) = 0;
    virtual bool Close(const WindowType& type, bool withOpenPrevious) = 0;
    virtual void CloseAll() = 0;
    virtual void Unload() = 0;

    WindowEventHandler WindowClosed;
};

struct NavigationObject {
    GameObject& View() const { return Controller->GetView(); }

    Ref<IWindowController> Controller;
    bool IsPopup;
    TransitionPtr Transition;
};

/// Keeps windows in the order of their opening. A page closes the window below it; a popup leaves that one shown,
/// without input. The stack takes its new shape at once, and the windows follow as their animations end.
class NavigationStack final : public Owner, public INavigationStack {
public:
    explicit NavigationStack(std::shared_ptr<IControllersFactory> controllersFactory)
        : controllersFactory(std::move(controllersFactory)) {}

    IWindowController* GetTop() const override { return hasTop ? list.back().Controller.Get() : nullptr; }
    bool IsOpened(const WindowType& type) const override { return NewestIndexOf(type) >= 0; }
    bool IsTopPopup() const override { return hasTop && list.back().IsPopup; }

    IWindowController* Push(const WindowType& type, const ValueDelivery& value, bool isPopup,
                            const TransitionPtr& transition) override;
    IWindowController* BackToSelectedWindow(const WindowType& type, const TransitionPtr& transition) override;
    IWindowController* Pop(const TransitionPtr& transition, bool withOpenPrevious) override;
    IWindowController* Pop(int count, const TransitionPtr& transition) override;
    bool Close(const WindowType& type, bool withOpenPrevious) override;
    void CloseAll() override;
    void Unload() override;

private:
    using Step = std::function<void(IWindowController&)>;

    int Count() const { return static_cast<int>(list.size()); }
    /// -1 when there is none.
    int NewestIndexOf(const WindowType& type) const;
    IWindowController* ControllerFor(const WindowType& type) const;
    void RaiseClosed(IWindowController& window) const;
    /// For a window that was put in `closing` when its close began.
    void RaiseClosedAtLast(IWindowController& window);
    /// Closing all at once: those still closing are raised too, unless `raised` holds them, and nothing that was
    /// begun before is to act any more.
    void RaiseClosingOnes(std::vector<Ref<IWindowController>> raised);

    /// A completion that runs `step` on `window`, unless that or the stack is gone by then, or the stack was closed
    /// or unloaded since.
    Action Then(IWindowController& window, Step step);
    void OpenTop(bool playAnimation);
    void FinishTransition();
    void CloseThenOpenTop(IWindowController& old);
    /// Shows the top at once and plays `transition` towards it; `dismiss` then deals with the old window.
    void PlayTransition(IWindowTransition& transition, IWindowController& old, bool openTop, Step dismiss);
    void DismissAfterPop(IWindowController& old);
    /// Cuts the stack back to the entry at `index`, closing the windows in between, and answers the old top.
    IWindowController& UnwindTo(int index);

    std::shared_ptr<IControllersFactory> controllersFactory;
    std::vector<NavigationObject> list;
    /// The top is the last entry, except after a pop that did not open the previous window.
    bool hasTop = false;
    bool isTransition = false;
    /// The windows whose closed event waits for the end of an animation or a transition.
    std::vector<Ref<IWindowController>> closing;
    /// Counts the calls of `CloseAll` and `Unload`; completions started before the last one are void.
    int generation = 0;
};

}  // namespace tanwick::morvik
