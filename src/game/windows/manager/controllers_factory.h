#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "game/windows/window_type.h"

namespace tanwick::morvik {

class WindowsManager;

/// Makes each controller once, without a container, and hands it its view.
class ControllersFactoryNonContainer final : public IControllersFactory {
public:
    explicit ControllersFactoryNonContainer(WindowsManager& windowsManager) : _windowsManager(windowsManager) {}

    IWindowController* GetController(const WindowType& type) override;
    bool IsTablet() const { return ScreenUtils::IsTablet(); }

private:
    IWindowController& CopyViewController(const WindowType& type) const;
    IWindowController* MakePlainController(const WindowType& type);

    WindowsManager& _windowsManager;
    std::vector<std::pair<TypeId, Ref<IWindowController>>> windowControllers;
    /// A view-controller belongs to its object instead.
    std::vector<std::unique_ptr<IWindowController>> plainControllers;
};

}  // namespace tanwick::morvik
