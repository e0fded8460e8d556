#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/inject/hooks.h"

namespace tanwick::game {

class UIHierarchyProvider;
class WindowsProvider;

/// Shows the banner only while no window is open.
class WindowsController final : public Owner, public IDisposable {
public:
    explicit WindowsController(const UIHierarchyProvider& uiHierarchyProvider);

    void Dispose() override { source.Cancel(); }
    void HideAllWindows() const;

    /// True when the banner was just asked for, which the ads manager may refuse; false when it was just hidden.
    Event<bool> OnBannerStateChanged;

private:
    Task<> FollowWindowsWithBanner();

    const WindowsProvider& windowsProvider;
    CancellationSource source;
};

}  // namespace tanwick::game
