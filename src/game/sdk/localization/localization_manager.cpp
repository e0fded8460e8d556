/*
 * Picks the source of the texts once, as a component on a scene object, and starts it. Font
 * controllers are only started here, not kept.
 */
#include "game/sdk/localization/localization_manager.h"

#include "engine/scene/scene_manager.h"
#include "game/sdk/localization/fonts.h"
#include "game/sdk/localization/localization_providers.h"

namespace tanwick::game {

void LocalizationManager::Initialize() {
    if (!provider) Initialize(Scenes().Persistent().AddChild("ZandorWrapperLocalization"));
}

void LocalizationManager::Initialize(GameObject& dontDestroyObject) {
    // A repeated call keeps the first provider, so no second component is added.
    if (provider) return;
    provider = dontDestroyObject.AddComponent<LocalizationControllerQuillon>();
    provider->Initialize();
}

void LocalizationManager::AddFallbackController(IFontsController* fontsController) {
    if (fontsController) fontsController->Initialize();
}

}  // namespace tanwick::game
