#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/type_id.h"

namespace tanwick {

/// Carries signals, which are plain structs, from whoever fires them to whoever subscribed, with the promises of
/// `Event`. Every container has one, which also reaches the signals declared in its parent.
class SignalBus {
public:
    explicit SignalBus(SignalBus* parent) : parent(parent) {}

    template <class Signal>
    void Declare() {
        channels.push_back({TypeId::Of<Signal>(), std::make_shared<Event<const Signal&>>()});
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Channel<Signal>().Raise(signal);
    }

    template <class Signal, class Subscriber, class Handler>
    void Subscribe(Subscriber* owner, Handler handler) {
        Channel<Signal>().Subscribe(owner, std::move(handler));
    }

    /// Ends the subscriptions of one method, or without one all that `owner` has to this signal.
    template <class Signal, class... Method>
    void Unsubscribe(const Owner* owner, Method... method) {
        Channel<Signal>().Unsubscribe(owner, method...);
    }

private:
    struct Declared {
        TypeId signal;
        std::shared_ptr<void> event;
    };

    template <class Signal>
    Event<const Signal&>& Channel() {
        return *static_cast<Event<const Signal&>*>(Find(TypeId::Of<Signal>()));
    }

    /// Throws for a signal that was not declared.
    void* Find(TypeId signal) const;

    SignalBus* parent;
    std::vector<Declared> channels;
};

}  // namespace tanwick
