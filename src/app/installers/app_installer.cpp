/*
 * Binds the application-wide services, first the settings, then the level and user data, then what
 * the in-app installer adds; StartGame runs it before the first scene loads, and the container is
 * the application's.
 */
#include "app/installers/installers.h"
#include "engine/inject/container.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/levels/user_level_data_layer.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "game/foundation/settings/settings.h"

namespace tanwick::game {

void AppInstaller::InstallBindings(Container& container) {
    InstallSettings(container);
    container.Bind<GameLevelService>();
    container.Bind<UserLevelDataLayer>();
    container.Bind<UserLevelDataProvider>();
    container.Bind<UserDataProvider>();
    InAppInstaller::InstallBindings(container);
}

}  // namespace tanwick::game
