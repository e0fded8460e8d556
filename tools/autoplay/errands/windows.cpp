/*
 * Tells whether an ad, a store sheet or a window covers the map, and works towards clearing it
 * with one tap per call.
 */
#include "autoplay/errands/errands.h"
#include "autoplay/level.h"
#include "engine/core/context.h"
#include "engine/core/screen.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/hud/windows/windows_provider.h"
#include "services/sdk/ad_service.h"
#include "services/store/local_store.h"

namespace tanwick::autoplay {
namespace {

using namespace game;

// Gives a window time to settle before the caller looks for a button in it.
constexpr Seconds kOpeningTime = 0.6s;

}  // namespace

bool IsMapCovered() {
    return Global<services::AdService>().Overlay() != services::AdOverlay::None ||
           Global<services::LocalStore>().IsSheetShown() ||
           Look<UIHierarchyProvider>().windowsProvider->IsAnyWindowOpened();
}

void Uncover(Player& player) {
    // The first button that can be tapped ends the call, so the order here is the order of
    // preference.
    for (const char* button : {"Close", "Cancel", "Skip", "GET", "CLAIM"}) {
        if (player.Tap(button)) return;
    }
    // A chest opens at a touch anywhere, and beside a window one closes it.
    player.Tap(Global<Screen>().size * Vec2(0.02f, 0.5f));
}

// True means that the tap was made, not that it had an effect; callers that need to know check the
// game's state.
bool Open(Player& player, std::string_view pathOrText) {
    if (!player.Tap(pathOrText)) return false;
    player.Wait(kOpeningTime);
    return true;
}

}  // namespace tanwick::autoplay
