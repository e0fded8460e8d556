/*
 * Forwards each configuration query to one provider component, which either Initialize must have
 * created before a getter is called.
 */
#include "game/sdk/config/config_manager.h"

#include "engine/scene/scene_manager.h"
#include "game/sdk/config/config_providers.h"

namespace tanwick::game {

void ConfigManager::Initialize() {
    if (!provider) Initialize(Scenes().Persistent().AddChild("ZandorWrapperConfig"));
}

void ConfigManager::Initialize(GameObject& dontDestroyObject) {
    // The first call wins: a later one, with whatever object, leaves the existing component in
    // place.
    if (provider) return;
    provider = dontDestroyObject.AddComponent<ConfigControllerQuillon>();
    provider->Initialize();
}

std::string ConfigManager::GetConfigVersion() const {
    return provider->GetConfigVersion();
}

const QuillonGameConfig& ConfigManager::GetConfig() const {
    return provider->GetConfig();
}

}  // namespace tanwick::game
