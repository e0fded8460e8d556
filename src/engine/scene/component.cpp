/*
 * Turns changes of flags into hook calls: `Refresh` compares what a component should be doing with
 * what it is doing, and runs the hooks for the difference. Enabling, destroying and changes of the
 * owning object's activity come through it.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace tanwick {

Transform& Component::transform() const {
    return object->transform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Destroy() {
    if (std::exchange(doomed, true)) return;
    Refresh();
    Scenes().DestroyLater(*this);
}

Task<> Component::StartRoutine(const Task<>& task) {
    if (!object->ActiveInHierarchy()) task.Cancel();
    return task.CancelOn(routines.Token());
}

void Component::Refresh() {
    if (!awake && !doomed && object->ActiveInHierarchy()) {
        awake = true;
        Guarded([this] { Awake(); });
    }
    const bool shouldRun = enabled && !doomed && object->ActiveInHierarchy();
    if (shouldRun == running) return;
    // Set before the hook runs, so a hook that changes the flags and comes back here is measured
    // against the new state.
    running = shouldRun;
    if (running) {
        Scenes().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunDestroyHook() {
    doomed = true;
    if (awake && !std::exchange(destroyHookRan, true)) Guarded([this] { OnDestroy(); });
}

}  // namespace tanwick
