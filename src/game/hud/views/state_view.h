#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/graphics/image.h"

namespace tanwick::game {

/// Switches a view between looks named by an enumeration. Each look lists the objects that it shows and the sprites
/// that it applies; what only other looks list is hidden.
template <class T>
class StateView {
public:
    struct StateImage {
        Ref<Image> image;
        Sprite sprite;
    };

    struct State {
        T state;
        std::vector<Ref<GameObject>> gameObjects;
        std::vector<StateImage> images;
    };

    StateView& Add(T state, std::vector<Ref<GameObject>> gameObjects, std::vector<StateImage> images = {}) {
        states.push_back({state, std::move(gameObjects), std::move(images)});
        return *this;
    }

    T Current() const { return current; }

    /// A value without a look hides every listed object.
    void SetCurrent(T value) {
        if (initialized && current == value) return;
        current = value;
        initialized = true;

        const State none{};
        const auto found = std::ranges::find(states, value, &State::state);
        const State& shown = found == states.end() ? none : *found;
        for (const State& other : states) {
            if (other.state != value) HideAllBut(other, shown);
        }
        for (const Ref<GameObject>& object : shown.gameObjects) object->SetActive(true);
        for (const StateImage& entry : shown.images) entry.image->SetSprite(entry.sprite);
    }

private:
    static void HideAllBut(const State& hidden, const State& shown) {
        for (const Ref<GameObject>& object : hidden.gameObjects) {
            if (std::ranges::count(shown.gameObjects, object) == 0) object->SetActive(false);
        }
    }

    std::vector<State> states;
    T current{};
    bool initialized = false;
};

}  // namespace tanwick::game
