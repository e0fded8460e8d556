/*
 * Searches the scenes afresh on each call and caches nothing.
 */
#include "drive/running_level.h"

#include "app/gameplay/core_behaviour.h"
#include "engine/inject/scene_context.h"

namespace tanwick::drive {

Container* RunningLevel() {
    const auto* core = Scenes().FindComponent<game::CoreBehaviour>();
    // Testing core first keeps IsPlaying from being called on null.
    return core && core->IsPlaying() ? &Scenes().FindComponent<SceneContext>()->Services() : nullptr;
}

}  // namespace tanwick::drive
