#pragma once

#include <concepts>
#include <iterator>
#include <stdexcept>

#include "engine/core/random.h"

namespace tanwick {
class Transform;
}

namespace tanwick::game {

namespace CollectionExtensions {

/// `action` takes an element, or an element and its index.
template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (int index = 0; auto&& element : sequence) {
        if constexpr (std::invocable<Action&, decltype(element), int>) {
            action(element, index++);
        } else {
            action(element);
        }
    }
}

template <class Array, class Action>
void For(Array&& array, Action action) {
    for (auto&& element : array) action(element);
}

/// A copy of one element, each as likely as any other. Throws when there is none.
template <class Collection>
auto GetRandom(const Collection& collection, Random& random = Random::Shared()) {
    const auto count = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
    if (count == 0) throw std::out_of_range("There is nothing to choose from");
    return *std::next(std::begin(collection), random.Range(0, count));
}

}  // namespace CollectionExtensions

namespace TransformExtensions {

/// They go at the end of the frame. Null does nothing.
void DestroyChildren(const Transform* transform);

}  // namespace TransformExtensions

}  // namespace tanwick::game
