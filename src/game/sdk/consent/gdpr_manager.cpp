/*
 * Creates the consent provider once; this must happen before the operations that forward to it.
 */
#include "game/sdk/consent/gdpr_manager.h"

#include "game/sdk/consent/gdpr_providers.h"

namespace tanwick::game {

void GDPRManager::Initialize() {
    if (provider) return;
    provider = std::make_unique<GDPRProviderQuillon>();
    provider->Initialize();
}

}  // namespace tanwick::game
