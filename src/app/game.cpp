#include "app/game.h"

#include "app/ads/placeholder_ads.h"
#include "app/gameplay/core_behaviour.h"
#include "app/installers/installers.h"
#include "app/splash/scene_managers.h"
#include "app/store/purchase_sheet.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/scene_names.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"

namespace tanwick::game {

void StartGame() {
    ZandorWrapperApp::Init();
    PlaceholderAds::Install();
    PurchaseSheet::Install();
    AppInstaller::InstallBindings(AppContainer());

    Scenes().Register(kFirstEnterScene, FirstEnterSceneManager::BuildScene);
    Scenes().Register(kLevelReloadScene, LevelReloadSceneManager::BuildScene);
    Scenes().Register(kGameplayScene, CoreBehaviour::BuildScene);
    Scenes().Load(kFirstEnterScene);
}

}  // namespace tanwick::game
