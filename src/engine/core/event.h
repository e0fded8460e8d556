#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/owner.h"

namespace tanwick {

/// Calls, in the order of subscription, those who were subscribed when the raise began and have not ended.
/// A handler may subscribe, unsubscribe, raise again or destroy the event; what it throws is logged.
/// It takes all of the event's arguments or none, and its result is dropped, so it can be a task.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` is a method of `owner` or any callable. The subscription ends with `owner`.
    template <class Subscriber, class Handler>
    void Subscribe(Subscriber* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Add({owner->Life(), KeyOf(handler), Adapt(std::bind_front(handler, owner))});
        } else {
            Add({owner->Life(), {}, Adapt(std::move(handler))});
        }
    }

    /// Ends the subscriptions of one method.
    template <class Method>
    void Unsubscribe(const Owner* owner, Method method) {
        RemoveIf(
            [life = owner->Life(), key = KeyOf(method)](const Entry& e) { return e.owner == life && e.key == key; });
    }

    /// Ends all subscriptions of `owner`.
    void Unsubscribe(const Owner* owner) {
        RemoveIf([life = owner->Life()](const Entry& entry) { return entry.owner == life; });
    }

    void Clear() { entries.reset(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner.Alive()) Guarded([&] { entry.call(args...); });
        }
    }

private:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(Args&...)>;

    struct Entry {
        Lifeline owner;
        MethodKey key;
        Call call;
    };
    using Entries = std::vector<Entry>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), static_cast<const void*>(&method), key.size());
        return key;
    }

    template <class Handler>
    static Call Adapt(Handler handler) {
        if constexpr (std::is_invocable_v<const Handler&, Args&...>) {
            return [handler = std::move(handler)](Args&... args) { handler(args...); };
        } else {
            return [handler = std::move(handler)](Args&...) { handler(); };
        }
    }

    /// A raise in progress holds the list, so it is copied before it is changed.
    Entries& Writable() {
        if (!entries) entries = std::make_shared<Entries>();
        if (entries.use_count() > 1) entries = std::make_shared<Entries>(*entries);
        return *entries;
    }

    void Add(Entry added) {
        RemoveIf([](const Entry& entry) { return !entry.owner.Alive(); });
        Writable().push_back(std::move(added));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (entries && std::any_of(entries->begin(), entries->end(), matches)) std::erase_if(Writable(), matches);
    }

    std::shared_ptr<Entries> entries;
};

}  // namespace tanwick
