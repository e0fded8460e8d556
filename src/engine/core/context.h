#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/owner.h"

namespace tanwick {

/// Holds all process-wide state, one object of each type, so that it ends with the application and a
/// test can start the game twice. One context exists at a time.
class Context {
public:
    Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    static bool Exists() { return current != nullptr; }
    static Context& Current() {
        if (!current) FailMissing("the application");
        return *current;
    }

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        T& made = *object;
        Owner* owner = nullptr;
        if constexpr (std::is_base_of_v<Owner, T>) owner = &made;
        Keep(IndexOf<T>(), std::move(object), owner);
        return made;
    }

    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < objects.size() ? static_cast<T*>(objects[index]) : nullptr;
    }

    /// Makes the object at first use, if it can be made without arguments.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (std::is_default_constructible_v<T>) {
            return Emplace<T>();
        } else {
            FailMissing(__PRETTY_FUNCTION__);
        }
    }

    /// Ends every object that is an `Owner`, so that no task or handler of theirs runs any more.
    void EndOwners();

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> object;
        Owner* owner;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = typeCount++;
        return index;
    }

    void Keep(std::size_t index, std::shared_ptr<void> object, Owner* owner);
    [[noreturn]] static void FailMissing(const char* what);

    static inline Context* current = nullptr;
    static inline std::size_t typeCount = 0;

    std::vector<void*> objects;
    std::vector<Entry> inOrderOfCreation;
};

/// The process-wide object of type T. A static facade keeps its state here, never in a static variable.
template <class T>
T& Global() {
    return Context::Current().Get<T>();
}

}  // namespace tanwick
