/*
 * Keeps the ad banner in step with the windows. A task started by the constructor waits in turn
 * for all windows to be closed, when it asks for the banner, and for one to open, when it hides
 * it.
 */
#include "game/hud/windows/windows_controller.h"

#include "game/foundation/hierarchy_providers.h"
#include "game/hud/windows/windows_provider.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {

WindowsController::WindowsController(const UIHierarchyProvider& uiHierarchyProvider)
    : windowsProvider(*uiHierarchyProvider.windowsProvider) {
    // The loop has no end of its own, so `Dispose` stops it through this token.
    FollowWindowsWithBanner().CancelOn(source.Token());
}

void WindowsController::HideAllWindows() const {
    windowsProvider.HideAllWindows();
}

Task<> WindowsController::FollowWindowsWithBanner() {
    while (true) {
        co_await windowsProvider.AwaitAllWindowsClosed();
        ZandorWrapper::AdsManager().ShowBanner();
        OnBannerStateChanged.Raise(true);

        co_await windowsProvider.AwaitAnyWindowsOpen();
        ZandorWrapper::AdsManager().HideBanner();
        OnBannerStateChanged.Raise(false);
    }
}

}  // namespace tanwick::game
