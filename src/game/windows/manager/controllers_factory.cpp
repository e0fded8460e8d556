/*
 * Answers one live controller for each window type, from the list of earlier ones or else newly
 * made and initialized. A view-controller is copied from a template, and a missing template
 * throws. A plain one comes from the type's own maker, and a missing maker gives null, which is
 * not recorded, so the next request tries again.
 */
#include "game/windows/manager/controllers_factory.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "game/windows/manager/windows_manager.h"

namespace tanwick::morvik {

IWindowController* ControllersFactoryNonContainer::GetController(const WindowType& type) {
    for (const auto& [id, controller] : windowControllers) {
        // The reference is empty once a view-controller's object is gone; such an entry is passed
        // over and a new controller is made.
        if (id == type.id && controller) return controller.Get();
    }
    IWindowController* made = type.isViewController ? &CopyViewController(type) : MakePlainController(type);
    if (made) windowControllers.emplace_back(type.id, made);
    return made;
}

IWindowController& ControllersFactoryNonContainer::CopyViewController(const WindowType& type) const {
    const UiTemplate* found = _windowsManager.Settings().GetViewController(type.id, IsTablet());
    if (!found) {
        Log::Error("[MorvikUI] No prefab of type: {}", ShortName(type.id));
        throw std::invalid_argument("There is no view-controller to copy");
    }
    auto& controller = dynamic_cast<IWindowController&>(found->CopyUnder(_windowsManager.gameObject()));
    controller.Init(_windowsManager, nullptr);
    return controller;
}

IWindowController* ControllersFactoryNonContainer::MakePlainController(const WindowType& type) {
    if (!type.make) {
        Log::Error("[MorvikUI] IWindowController: {} hasn't public parameterless constructor", ShortName(type.id));
        return nullptr;
    }
    std::unique_ptr<IWindowController> controller = type.make();
    // `ViewType` is asked before `Init`, so it must not depend on the view.
    controller->Init(_windowsManager, &_windowsManager.GetWindow(controller->ViewType()));
    return plainControllers.emplace_back(std::move(controller)).get();
}

}  // namespace tanwick::morvik
