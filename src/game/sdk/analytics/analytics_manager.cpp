/*
 * Creates the provider once, on a child of the persistent scene unless the caller supplies the
 * object; later calls keep the first provider.
 */
#include "game/sdk/analytics/analytics_manager.h"

#include "engine/scene/scene_manager.h"
#include "game/sdk/analytics/analytics_provider_quillon.h"

namespace tanwick::game {

void AnalyticsManager::Initialize() {
    if (!provider) Initialize(Scenes().Persistent().AddChild("ZandorWrapperAnalytics"));
}

void AnalyticsManager::Initialize(GameObject& dontDestroyObject) {
    if (!provider) provider = dontDestroyObject.AddComponent<AnalyticsProviderQuillon>();
}

}  // namespace tanwick::game
