/*
 * Brings the game up in one pass: it reports unknown settings keys, installs the ad and purchase
 * views, binds the application's services, then registers three scenes and loads the first.
 */
#include "app/game.h"

#include "app/ads/placeholder_ads.h"
#include "app/gameplay/core_behaviour.h"
#include "app/installers/installers.h"
#include "app/splash/scene_managers.h"
#include "app/store/purchase_sheet.h"
#include "engine/core/context.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/scene_manager.h"
#include "game/debug/console/authentication.h"
#include "game/foundation/levels/scene_names.h"
#include "game/monetisation/ads/zandor_wrapper_app.h"
#include "services/operator_settings.h"
#include "services/sdk/sdk_settings.h"
#include "services/store/local_store.h"

namespace tanwick::game {

void StartGame() {
    // Every section of the operator's settings, so that a misspelt key is named at the start, whenever it is read.
    Global<services::OperatorSettings>()
        .ReportUnknownKeys<services::SdkSettings, services::AdSettings, services::StoreSettings,
                           morvik::ConsoleSettings>();
    ZandorWrapperApp::Init();
    PlaceholderAds::Install();
    PurchaseSheet::Install();
    // The bindings are in place before a scene is loaded, so that scenes can draw on the
    // application's services.
    AppInstaller::InstallBindings(AppContainer());

    // The builders are handed over here, not called. Load comes last because it names a scene that
    // must already be registered.
    Scenes().Register(kFirstEnterScene, FirstEnterSceneManager::BuildScene);
    Scenes().Register(kLevelReloadScene, LevelReloadSceneManager::BuildScene);
    Scenes().Register(kGameplayScene, CoreBehaviour::BuildScene);
    Scenes().Load(kFirstEnterScene);
}

}  // namespace tanwick::game
