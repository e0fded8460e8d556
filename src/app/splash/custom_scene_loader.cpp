/*
 * Loads the gameplay scene but withholds its activation until asked, which needs a load already
 * started.
 */
#include "app/splash/custom_scene_loader.h"

#include "engine/async/waits.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/scene_names.h"

namespace tanwick::game {

Task<> CustomSceneLoader::StartLoadingGameplayScene() {
    operation = Scenes().LoadAsync(kGameplayScene);
    operation->allowActivation = false;
    // The lambda shares ownership of the load, so the wait does not depend on this loader.
    return WaitUntil([load = operation] { return load->progress >= SceneLoad::kReady; });
}

void CustomSceneLoader::ActiveScene() {
    operation->allowActivation = true;
}

}  // namespace tanwick::game
