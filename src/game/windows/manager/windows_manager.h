#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/windows/manager/manager_contracts.h"
#include "game/windows/manager/ui_scene_settings.h"

namespace tanwick {
class Canvas;
}

namespace tanwick::morvik {

class AbstractWindowView;
class CanvasScalerUtil;

/// Reports the back key.
class DefaultBackButtonListener final : public Component, public IBackButtonListener {
private:
    void Update() override;
};

/// Sits on a canvas and opens its windows. It copies each view once for each orientation that needs its own, tells
/// the open windows when the screen turns, and answers the back key. It is inert until it is initialised.
class WindowsManager : public Component, public IWindowsManager {
public:
    explicit WindowsManager(UiSceneSettings settings = {}) : settings(std::move(settings)) {}

    /// What is not given is the default: its own settings, a `NavigationStack` over a `ControllersFactoryNonContainer`,
    /// and the scaler and listener on its own object. A second call first unloads all that the first has made.
    void Initialize();
    void Initialize(std::shared_ptr<IControllersFactory> factory);
    void Initialize(UiSceneSettings newSettings);
    void Initialize(UiSceneSettings newSettings, std::unique_ptr<INavigationStack> navigationStack);
    void Initialize(UiSceneSettings newSettings, std::unique_ptr<INavigationStack> navigationStack,
                    CanvasScalerUtil* scalerUtil, IBackButtonListener* backButtonListener);

    const UiSceneSettings& Settings() const { return settings; }
    tanwick::Canvas& Canvas() const;
    ScreenOrientation Orientation() const override { return orientation; }
    bool IsTablet() const { return ScreenUtils::IsTablet(); }
    IWindowController* GetTop() const { return Stack().GetTop(); }
    bool IsTopPopup() const { return Stack().IsTopPopup(); }

    using IWindowsManager::Open;
    /// For a class that is known only at run time. Throws when it is no controller.
    IWindowController* Open(const WindowType& type, bool isPopup);

    IWindowController* Back(const TransitionPtr& transition) override;
    IWindowController* Back(int count, const TransitionPtr& transition) override;
    bool CloseTopmost(bool withOpenPrevious) override;
    void CloseAll();
    IWindowView& GetWindow(TypeId type) override;
    void Unload() override;

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct WindowViewInstance {
        TypeId Type;
        Ref<AbstractWindowView> Instance;
        ScreenOrientation Orientation;
    };

    bool Holds(const WindowType& type) const override { return Stack().IsOpened(type); }
    IWindowController* Push(const WindowType& type, const ValueDelivery& value, bool isPopup,
                            const TransitionPtr& transition) override;
    IWindowController* ReturnTo(const WindowType& type, const TransitionPtr& transition) override;
    bool Remove(const WindowType& type, bool withOpenPrevious) override;

    INavigationStack& Stack() const;
    /// The stack for a navigation, which ends the back key's override.
    INavigationStack& Navigate();
    IWindowController* Announce(IWindowController* opened) const;
    void UpdateOrientation();
    void OnBackClick();

    UiSceneSettings settings;
    std::vector<WindowViewInstance> childrenWindow;
    Ref<CanvasScalerUtil> canvasScalerUtil;
    std::unique_ptr<INavigationStack> stack;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

/// What a host's scene keeps of the framework.
class BaseSceneController : public Component {
public:
    /// The one that started last; null when that has ended.
    static BaseSceneController* ActualSceneController();

    void Init(std::shared_ptr<IControllersFactory> factory, WindowsManager& windowsManager);
    IWindowsManager& GetUiManager() const { return *_windowsManager; }
    virtual void OnUnload() { _windowsManager->Unload(); }

    void Start() override;

protected:
    Ref<WindowsManager> _windowsManager;
    UiSceneSettings _settings;
    std::shared_ptr<IControllersFactory> _factory;
};

}  // namespace tanwick::morvik
