#pragma once

#include <functional>
#include <utility>

namespace tanwick {

// The container's hooks. It calls them on the services that are bound `WithHooks()`, in the order of binding.

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Once, after the container has run and before its first tick.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// When the scene ends, while everything is still alive. Skipped where `Initialize` was due and never ran.
    virtual void Dispose() = 0;
};

/// Makes things at run time for a class that should not know the container. An installer binds it to a function.
template <class Product, class... Args>
class Factory {
public:
    explicit Factory(std::function<Product(Args...)> make) : make(std::move(make)) {}

    Product Create(Args... args) const { return make(std::forward<Args>(args)...); }

private:
    std::function<Product(Args...)> make;
};

}  // namespace tanwick
