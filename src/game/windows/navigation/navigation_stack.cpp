/*
 * Pushes and pops windows on an ordered list and moves from the old window to the new one through
 * completions. A push or pop changes the list first; then a close, an open or a transition runs,
 * and a callback wrapped by Then takes the next step, reading the top afresh. The top is
 * subscribed last, once it has finished appearing. Windows on their way out wait in closing until
 * their closed event is raised. CloseAll and Unload raise what is still waiting and advance
 * generation, which silences older callbacks.
 */
#include "game/windows/navigation/navigation_stack.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tanwick::morvik {

IWindowController* NavigationStack::Push(const WindowType& type, const ValueDelivery& value, bool isPopup,
                                         const TransitionPtr& transition) {
    IWindowController* controller = ControllerFor(type);
    if (!controller) {
        Log::Error("[NavigationStack] No controller for {}", ShortName(type.id));
        return nullptr;
    }
    // Also null when an earlier pop left entries without a top. The new window then opens with
    // nothing to close.
    IWindowController* previous = GetTop();
    if (value) {
        // The value is not delivered to a window already on top. Otherwise delivery comes before
        // the list changes, so a controller that throws leaves the stack as it was.
        if (controller == previous) return controller;
        value(*controller);
    }

    list.push_back({controller, isPopup, transition});
    hasTop = true;
    isTransition = true;

    if (!previous) {
        // A transition needs an old window to start from, so a first page that came with one opens
        // without animation.
        OpenTop(isPopup || !transition);
    } else if (transition) {
        controller->Open(false, {});
        controller->Activate();
        previous->Unsubscribe();
        if (!isPopup) closing.emplace_back(*previous);
        // The new window is already open, hence the false. Below a popup the old window stays open
        // and only loses input; below a page it is closed when the transition ends.
        PlayTransition(*transition, *previous, false, [this, isPopup](IWindowController& old) {
            if (!isPopup) {
                old.Close(false, {});
                RaiseClosedAtLast(old);
            }
            old.Inactivate();
        });
    } else if (isPopup) {
        previous->Inactivate();
        previous->Unsubscribe();
        OpenTop(true);
    } else {
        previous->Unsubscribe();
        closing.emplace_back(*previous);
        CloseThenOpenTop(*previous);
    }
    return GetTop();
}

IWindowController* NavigationStack::Pop(const TransitionPtr& transition, bool withOpenPrevious) {
    if (isTransition || !hasTop) return nullptr;
    IWindowController& old = *list.back().Controller;
    const bool wasPopup = list.back().IsPopup;
    list.pop_back();

    // Entries below stay in the list, but with hasTop false GetTop answers null until the next
    // push.
    if (list.empty() || !withOpenPrevious) {
        hasTop = false;
        old.Unsubscribe();
        closing.emplace_back(old);
        old.Close(true, Then(old, [this](IWindowController& closed) {
                      isTransition = false;
                      RaiseClosedAtLast(closed);
                  }));
        return nullptr;
    }

    isTransition = true;
    closing.emplace_back(old);
    if (transition) {
        old.Unsubscribe();
        // The window below a popup was left open, so the top is opened only when a page was
        // popped.
        PlayTransition(*transition, old, !wasPopup, std::bind_front(&NavigationStack::DismissAfterPop, this));
    } else if (wasPopup) {
        // The window below is still open, so activating it is enough. It is subscribed only after
        // the popup's hide animation has ended.
        GetTop()->Activate();
        old.Unsubscribe();
        old.Close(true, Then(old, [this](IWindowController& closed) {
                      isTransition = false;
                      RaiseClosedAtLast(closed);
                      if (GetTop()) GetTop()->Subscribe();
                  }));
        old.Inactivate();
    } else {
        old.Unsubscribe();
        CloseThenOpenTop(old);
    }
    return GetTop();
}

IWindowController* NavigationStack::Pop(int count, const TransitionPtr& transition) {
    if (count < 1 || count > Count() || Count() < 2 || !hasTop) {
        Log::Error("[NavigationStack] Pop with count error : count in list : {}, count : {}", Count(), count);
        return nullptr;
    }
    // With five windows and a count of 2 the index is 2, which keeps three. A count of 5 would
    // give -1 and is raised to 0, which keeps the oldest.
    IWindowController& old = UnwindTo(std::max(Count() - count - 1, 0));
    if (transition) {
        PlayTransition(*transition, old, true, std::bind_front(&NavigationStack::DismissAfterPop, this));
    } else {
        CloseThenOpenTop(old);
    }
    return GetTop();
}

IWindowController* NavigationStack::BackToSelectedWindow(const WindowType& type, const TransitionPtr& transition) {
    if (!hasTop) return nullptr;
    const int index = NewestIndexOf(type);
    const bool toItself = index == Count() - 1;
    if (toItself) Log::Error("Attempt to return to the top window");
    if (index < 0) Log::Error("No window in navigation stack");

    // An index of -1 empties the list, so the old top closes without a successor. The top's own
    // index removes nothing, and the window is closed and opened again.
    IWindowController& old = UnwindTo(index);
    // A transition from a window to itself would end by closing the top.
    if (transition && !toItself) {
        PlayTransition(*transition, old, true, [this](IWindowController& left) {
            left.Close(false, {});
            RaiseClosedAtLast(left);
            left.Inactivate();
        });
    } else {
        CloseThenOpenTop(old);
    }
    return GetTop();
}

bool NavigationStack::Close(const WindowType& type, bool withOpenPrevious) {
    const int index = NewestIndexOf(type);
    if (index < 0) return false;
    if (index == Count() - 1) {
        Pop(nullptr, withOpenPrevious);
        return true;
    }
    IWindowController& window = *list[index].Controller;
    // A covered window leaves the list before its close begins. The top is not touched, so no
    // other window has to open.
    list.erase(list.begin() + index);
    window.Unsubscribe();
    closing.emplace_back(window);
    window.Close(true, Then(window, std::bind_front(&NavigationStack::RaiseClosedAtLast, this)));
    return true;
}

void NavigationStack::CloseAll() {
    hasTop = false;
    std::vector<Ref<IWindowController>> raised;
    while (!list.empty()) {
        IWindowController& window = *list.back().Controller;
        // A controller may stand in the list more than once. Dropping all its entries together
        // means it is closed and raised once.
        std::erase_if(list, [&](const NavigationObject& entry) { return entry.Controller == &window; });
        window.Unsubscribe();
        window.Close(true, {});
        window.Inactivate();
        RaiseClosed(window);
        raised.emplace_back(window);
    }
    RaiseClosingOnes(std::move(raised));
    // Reset again because a WindowClosed handler may have pushed a window. The flag below must be
    // cleared here, since the silenced completions no longer will.
    hasTop = false;
    isTransition = false;
}

void NavigationStack::Unload() {
    // The list is emptied before the events go out, so handlers find an empty stack.
    std::vector<NavigationObject> unloaded = std::exchange(list, {});
    if (!std::exchange(hasTop, false) && !unloaded.empty()) unloaded.pop_back();
    std::vector<Ref<IWindowController>> raised;
    for (const NavigationObject& entry : unloaded) {
        entry.Controller->Unsubscribe();
        entry.Controller->Close(false, {});
        RaiseClosed(*entry.Controller);
        raised.emplace_back(entry.Controller);
    }
    RaiseClosingOnes(std::move(raised));
}

int NavigationStack::NewestIndexOf(const WindowType& type) const {
    // Searched from the end: for windows A, B, A the type of A gives 2.
    int index = Count() - 1;
    while (index >= 0 && !type.IsExactly(*list[index].Controller)) --index;
    return index;
}

IWindowController* NavigationStack::ControllerFor(const WindowType& type) const {
    // A controller already in the stack is used again, and the factory is asked only for types
    // that are not in it.
    for (const NavigationObject& entry : list) {
        if (type.IsExactly(*entry.Controller)) return entry.Controller.Get();
    }
    return controllersFactory->GetController(type);
}

void NavigationStack::RaiseClosed(IWindowController& window) const {
    if (WindowClosed) WindowClosed(window);
}

void NavigationStack::RaiseClosedAtLast(IWindowController& window) {
    // Taken out before the event, so that a handler calling CloseAll does not have this close
    // raised a second time.
    if (const auto found = std::ranges::find(closing, Ref(window)); found != closing.end()) closing.erase(found);
    RaiseClosed(window);
}

void NavigationStack::RaiseClosingOnes(std::vector<Ref<IWindowController>> raised) {
    for (const Ref<IWindowController>& window : std::exchange(closing, {})) {
        if (!window || std::ranges::find(raised, window) != raised.end()) continue;
        RaiseClosed(*window);
        raised.push_back(window);
    }
    // Advanced last, so completions that handlers began during the loop are void as well.
    ++generation;
}

Action NavigationStack::Then(IWindowController& window, Step step) {
    return [this, life = Life(), window = Ref(window), step = std::move(step), started = generation] {
        // A completion begun at generation 0 does nothing once CloseAll has made it 1.
        if (life.Alive() && window && started == generation) step(*window);
    };
}

void NavigationStack::OpenTop(bool playAnimation) {
    IWindowController* top = GetTop();
    // With no window to open, the transition must end here, or isTransition would stay set and
    // block Pop.
    if (!top) return FinishTransition();
    top->Open(playAnimation, Then(*top, [this](IWindowController&) { FinishTransition(); }));
    top->Activate();
}

void NavigationStack::FinishTransition() {
    isTransition = false;
    if (GetTop()) GetTop()->Subscribe();
}

void NavigationStack::CloseThenOpenTop(IWindowController& old) {
    old.Close(true, Then(old, [this](IWindowController& closed) {
                  // The closed event precedes the opening, and OpenTop takes whichever window is
                  // on top by then.
                  RaiseClosedAtLast(closed);
                  OpenTop(true);
              }));
    // A window that is its own successor and has no hide animation is open and active again by now.
    if (&old != GetTop() || !old.IsOpen()) old.Inactivate();
}

void NavigationStack::PlayTransition(IWindowTransition& transition, IWindowController& old, bool openTop,
                                     Step dismiss) {
    IWindowController* top = GetTop();
    if (top && openTop) top->Open(false, {});
    if (top) top->Activate();
    transition.Transition(old.GetView(), top ? &top->GetView() : nullptr,
                          Then(old, [this, dismiss = std::move(dismiss)](IWindowController& left) {
                              // Cleared before the dismissal, so handlers of the closed event can
                              // already pop again.
                              isTransition = false;
                              dismiss(left);
                              if (GetTop()) GetTop()->Subscribe();
                          }));
}

void NavigationStack::DismissAfterPop(IWindowController& old) {
    old.Close(false, {});
    old.Inactivate();
    RaiseClosedAtLast(old);
}

IWindowController& NavigationStack::UnwindTo(int index) {
    IWindowController& old = *list.back().Controller;
    isTransition = true;
    // A copy, so the loop is unaffected by handlers that change the list. Its last element is the
    // old top, which the caller closes.
    const std::vector<NavigationObject> removed(list.begin() + (index + 1), list.end());
    list.resize(index + 1);
    hasTop = !list.empty();
    // Cutting A to E back to index 1 removes C, D and E; the loop closes D, then C. The cast to
    // int lets the start go negative when fewer than two were removed.
    for (int i = static_cast<int>(removed.size()) - 2; i >= 0; --i) {
        IWindowController& between = *removed[i].Controller;
        between.Unsubscribe();
        between.Close(false, {});
        RaiseClosed(between);
        between.Inactivate();
    }
    old.Unsubscribe();
    closing.emplace_back(old);
    return old;
}

}  // namespace tanwick::morvik
