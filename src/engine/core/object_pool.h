#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/owner.h"

namespace tanwick {

/// Hands out idle objects before it makes new ones. It owns none of them: one that is destroyed while idle is
/// forgotten, and so is one released into a full pool.
template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T&()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::size_t initialCapacity = 10;
        std::size_t maxSize = 10000;
    };

    explicit ObjectPool(Options poolOptions) : options(std::move(poolOptions)) {
        idle.reserve(options.initialCapacity);
    }

    T& Get() {
        T* object = nullptr;
        for (; !object && !idle.empty(); idle.pop_back()) object = idle.back().Get();
        if (!object) object = &options.create();
        if (options.onGet) options.onGet(*object);
        return *object;
    }

    /// Throws when the object is in the pool already.
    void Release(T& object) {
        if (std::find(idle.begin(), idle.end(), &object) != idle.end()) {
            throw std::logic_error("An object was released to its pool twice");
        }
        if (options.onRelease) options.onRelease(object);
        if (idle.size() < options.maxSize) idle.emplace_back(object);
    }

    void Clear() { idle.clear(); }

private:
    Options options;
    std::vector<Ref<T>> idle;
};

}  // namespace tanwick
