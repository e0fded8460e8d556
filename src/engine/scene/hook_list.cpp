/*
 * Calls one hook per pass on the components that joined for it. A bit in `joinedLists` mirrors
 * membership, so enlisting twice adds nothing. `Run` calls and compacts in one sweep: entries that
 * stay move forward, and those that leave lose their bit so that they can join again.
 */
#include "engine/scene/hook_list.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace tanwick {

void HookList::AddIfWanted(Component& component) {
    const bool wanted = kind == kStart ? !component.started : (component.wantedLists & kind) != 0;
    if (!wanted || (component.joinedLists & kind) != 0) return;
    component.joinedLists |= kind;
    components.emplace_back(component);
}

void HookList::Run() {
    // By index: a hook may enable more components. Those that left are dropped in the same pass.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (!component) continue;
        if (component->running) Call(*component);
        if (component->running && kind != kStart) {
            components[kept++] = components[i];
        } else {
            // A component that stopped running before its start leaves with `started` still false,
            // so enlisting it again queues the start anew.
            component->joinedLists &= ~kind;
        }
    }
    components.resize(kept);
}

void HookList::Call(Component& component) const {
    Guarded([&] {
        if (kind == kStart) {
            component.started = true;
            component.Start();
        } else if (component.started) {
            kind == kUpdate ? component.Update() : component.LateUpdate();
        }
    });
}

}  // namespace tanwick
