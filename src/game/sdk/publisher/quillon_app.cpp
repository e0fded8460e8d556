/*
 * Passes the application key from the current settings to Quillon::init; other options keep their
 * defaults.
 */
#include "game/sdk/publisher/quillon_app.h"

#include "game/sdk/publisher/quillon.h"
#include "services/sdk/sdk_settings.h"

namespace tanwick::game {

void QuillonApp::init() {
    Quillon::init({.appKey = services::SdkSettings::Current().appKey});
}

}  // namespace tanwick::game
