#pragma once

#include <any>
#include <functional>
#include <list>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/component.h"

namespace tanwick {
class Button;
}

namespace tanwick::morvik {

/// Attaches click handlers to the button on its object. A handler is shared, so that it can be named again to detach
/// it.
class SimpleButton : public Component {
public:
    template <class... Args>
    using Handler = std::shared_ptr<std::function<void(Args...)>>;

    template <class... Args, class Function>
    static Handler<Args...> MakeHandler(Function function) {
        return std::make_shared<std::function<void(Args...)>>(std::move(function));
    }

    virtual void Subscribe(const Handler<>& onClick);
    /// Every click hands `value` to the handler.
    template <class T>
    void Subscribe(const Handler<T>& onClick, std::type_identity_t<T> value) {
        Add(onClick.get(), value, [onClick, value] { (*onClick)(value); });
    }

    virtual void Unsubscribe(const Handler<>& onClick);
    template <class T>
    void Unsubscribe(const Handler<T>& onClick, const std::type_identity_t<T>& value) {
        listeners.remove_if([&](const Listener& listener) {
            return listener.handler == onClick.get() && std::any_cast<const T&>(listener.value) == value;
        });
    }

    /// Also the listeners that other code gave the button.
    virtual void UnsubscribeAll();

private:
    /// Owns one subscription to the button.
    struct Listener : Owner {
        const void* handler = nullptr;
        std::any value;
    };

    void Add(const void* handler, std::any value, std::function<void()> call);
    Button& GetButton() const;

    std::list<Listener> listeners;
};

}  // namespace tanwick::morvik
