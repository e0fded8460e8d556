/*
 * Ties each click subscription to a list node that acts as its owner towards the button.
 */
#include "game/windows/utils/simple_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"

namespace tanwick::morvik {

void SimpleButton::Subscribe(const Handler<>& onClick) {
    Add(onClick.get(), {}, [onClick] { (*onClick)(); });
}

void SimpleButton::Unsubscribe(const Handler<>& onClick) {
    // Matches by handler alone, so duplicates go too, whatever value they were added with.
    listeners.remove_if([&](const Listener& listener) { return listener.handler == onClick.get(); });
}

void SimpleButton::UnsubscribeAll() {
    listeners.clear();
    GetButton().Clicked.Clear();
}

void SimpleButton::Add(const void* handler, std::any value, std::function<void()> call) {
    // The button is given this node's address, which a `std::list` keeps stable while other nodes
    // come and go.
    Listener& listener = listeners.emplace_back();
    listener.handler = handler;
    listener.value = std::move(value);
    GetButton().Clicked.Subscribe(&listener, std::move(call));
}

Button& SimpleButton::GetButton() const {
    return gameObject().RequireComponent<Button>();
}

}  // namespace tanwick::morvik
