/*
 * Tells whether a window is open from the active state of the listed objects, and builds both
 * waits on that test, so a window that hides itself is noticed too.
 */
#include "game/hud/windows/windows_provider.h"

#include <algorithm>

#include "engine/async/waits.h"

namespace tanwick::game {

bool WindowsProvider::IsAnyWindowOpened() const {
    // A null reference counts as closed.
    return std::ranges::any_of(allWindows,
                               [](const Ref<GameObject>& window) { return window && window->ActiveInHierarchy(); });
}

Task<> WindowsProvider::AwaitAllWindowsClosed() const {
    co_await WaitUntil([this] { return !IsAnyWindowOpened(); });
}

Task<> WindowsProvider::AwaitAnyWindowsOpen() const {
    co_await WaitUntil([this] { return IsAnyWindowOpened(); });
}

void WindowsProvider::HideAllWindows() const {
    for (const Ref<GameObject>& window : allWindows) {
        if (window) window->SetActive(false);
    }
}

}  // namespace tanwick::game
