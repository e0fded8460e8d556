#include "app/game.h"

#include "app/ads/placeholder_ads.h"
#include "app/splash/scene_managers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/scene_names.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

void StartGame() {
    ZandorWrapper::Initialize();
    PlaceholderAds::Install();

    Scenes().Register(kFirstEnterScene, FirstEnterSceneManager::BuildScene);
    Scenes().Register(kLevelReloadScene, LevelReloadSceneManager::BuildScene);
    Scenes().Register(kGameplayScene, [](GameObject& root) { root.AddChild("Camera").AddComponent<Camera>(); });
    Scenes().Load(kFirstEnterScene);
}

}  // namespace tanwick::game
