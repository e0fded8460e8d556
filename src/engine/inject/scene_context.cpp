/*
 * Takes a scene's container through its phases: the first update after `Run` initialises the
 * services and ticks them at once.
 */
#include "engine/inject/scene_context.h"

namespace tanwick {

Container& AppContainer() {
    return Global<Container>();
}

void SceneContext::Run() {
    if (installer) installer(container);
    container.InjectHierarchy(Scenes().Root());
    container.CreateEagerServices();
    // Reached only if nothing above threw; otherwise updates call no hook.
    phase = Phase::Resolved;
}

void SceneContext::EndLife() {
    container.EndLife();
    Component::EndLife();
}

void SceneContext::Update() {
    if (phase == Phase::Resolved) {
        phase = Phase::Ticking;
        container.Initialize();
    }
    if (phase == Phase::Ticking) container.Tick();
}

}  // namespace tanwick
