/*
 * Opens, closes and tracks the windows of a canvas by passing each navigation to a stack, copying
 * view prefabs on demand and watching the screen orientation. Navigations go through Navigate,
 * which clears OnEscape, and Push, Back and ReturnTo end in Announce, which raises OpenWindow when
 * a window results. Closed events of the stack are passed on as the manager's own WindowClosed.
 * Initialize must come before any navigation, since Stack throws until a stack is set.
 * BaseSceneController at the end keeps a global reference to the scene that started last.
 */
#include "game/windows/manager/windows_manager.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "game/windows/controllers/window_view.h"
#include "game/windows/manager/controllers_factory.h"
#include "game/windows/utils/canvas_utils.h"

namespace tanwick::morvik {
namespace {

struct ActualScene {
    Ref<BaseSceneController> controller;
};

ScreenOrientation OrientationOfScreen() {
    return ScreenUtils::IsLandscape() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace

void DefaultBackButtonListener::Update() {
    if (Global<Input>().BackPressed()) Invoke(BackClick);
}

void WindowsManager::Initialize() {
    // The member is copied into a by-value parameter, so the full overload can move it back into
    // the same member.
    Initialize(settings);
}

void WindowsManager::Initialize(std::shared_ptr<IControllersFactory> factory) {
    Initialize(settings, std::make_unique<NavigationStack>(std::move(factory)));
}

void WindowsManager::Initialize(UiSceneSettings newSettings) {
    Initialize(std::move(newSettings),
               std::make_unique<NavigationStack>(std::make_shared<ControllersFactoryNonContainer>(*this)));
}

void WindowsManager::Initialize(UiSceneSettings newSettings, std::unique_ptr<INavigationStack> navigationStack) {
    Initialize(std::move(newSettings), std::move(navigationStack), gameObject().GetComponent<CanvasScalerUtil>(),
               gameObject().GetComponent<DefaultBackButtonListener>());
}

void WindowsManager::Initialize(UiSceneSettings newSettings, std::unique_ptr<INavigationStack> navigationStack,
                                CanvasScalerUtil* scalerUtil, IBackButtonListener* backButtonListener) {
    // The old stack is unloaded while it is still in place, so its windows raise WindowClosed
    // through the old handler before their views are destroyed.
    Unload();
    // Swapping in an empty cache first keeps GetWindow from handing out a view that is being
    // destroyed.
    for (const WindowViewInstance& cached : std::exchange(childrenWindow, {})) {
        if (cached.Instance) cached.Instance->gameObject().Destroy();
    }

    orientation = OrientationOfScreen();
    settings = std::move(newSettings);
    canvasScalerUtil = scalerUtil;
    stack = std::move(navigationStack);
    // A plain this is enough because the manager owns the stack. The listener below may outlive
    // the manager, so its callback holds a Ref and checks it.
    stack->WindowClosed = [this](IWindowController& closed) { WindowClosed.Raise(closed); };
    if (!backButtonListener) return;
    backButtonListener->BackClick = [self = Ref(this)] {
        if (self) self->OnBackClick();
    };
}

Canvas& WindowsManager::Canvas() const {
    return gameObject().RequireComponent<tanwick::Canvas>();
}

IWindowController* WindowsManager::Open(const WindowType& type, bool isPopup) {
    if (!type.isController) {
        throw std::invalid_argument(fmt::format("[MorvikUI] {} not implements IWindowController", ShortName(type.id)));
    }
    return Push(type, {}, isPopup, nullptr);
}

IWindowController* WindowsManager::Back(const TransitionPtr& transition) {
    // Navigate runs first, so the back key's override ends even when there is no top or the pop is
    // ignored.
    return Navigate().GetTop() ? Announce(stack->Pop(transition, true)) : nullptr;
}

IWindowController* WindowsManager::Back(int count, const TransitionPtr& transition) {
    // With no top the call ends here, before the stack's Pop would log a count error.
    return Navigate().GetTop() ? Announce(stack->Pop(count, transition)) : nullptr;
}

bool WindowsManager::CloseTopmost(bool withOpenPrevious) {
    return Navigate().Pop(nullptr, withOpenPrevious) != nullptr;
}

void WindowsManager::CloseAll() {
    Navigate().CloseAll();
}

IWindowView& WindowsManager::GetWindow(TypeId type) {
    for (const WindowViewInstance& cached : childrenWindow) {
        if (cached.Type == type && Serves(cached.Orientation, orientation)) return *cached.Instance;
    }

    const UiTemplate* found = settings.GetView(type, IsTablet(), orientation);
    if (!found) {
        Log::Error("[MorvikUI] No prefab of type: {} for orientation: {}", ShortName(type),
                   orientation == ScreenOrientation::Portrait ? "Portrait" : "Landscape");
        throw std::invalid_argument("There is no view to copy");
    }
    auto& view = dynamic_cast<AbstractWindowView&>(found->CopyUnder(gameObject()));
    // The current orientation is merged into the template's own, so the cached copy is marked for
    // the orientation it was requested in.
    view.SetOrientation(found->orientation | orientation);
    // Cached before Init, so that a request for the same view during Init can find this copy
    // instead of making a second one.
    childrenWindow.push_back({type, view, view.Orientation()});
    view.Init();
    return view;
}

void WindowsManager::Unload() {
    // Only the stack is emptied. The view copies stay cached for later openings; the full
    // Initialize is what destroys them.
    if (stack) stack->Unload();
}

void WindowsManager::Update() {
    UpdateOrientation();
}

void WindowsManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) UpdateOrientation();
}

IWindowController* WindowsManager::Push(const WindowType& type, const ValueDelivery& value, bool isPopup,
                                        const TransitionPtr& transition) {
    return Announce(Navigate().Push(type, value, isPopup, transition));
}

IWindowController* WindowsManager::ReturnTo(const WindowType& type, const TransitionPtr& transition) {
    return Announce(Navigate().BackToSelectedWindow(type, transition));
}

bool WindowsManager::Remove(const WindowType& type, bool withOpenPrevious) {
    return Navigate().Close(type, withOpenPrevious);
}

INavigationStack& WindowsManager::Stack() const {
    if (!stack) throw std::logic_error("[MorvikUI] The windows manager is not initialised");
    return *stack;
}

INavigationStack& WindowsManager::Navigate() {
    // Cleared before the stack acts, so an override that a window sets while it opens outlives the
    // navigation that opened it.
    OnEscape = {};
    return Stack();
}

IWindowController* WindowsManager::Announce(IWindowController* opened) const {
    if (opened) OpenWindow.Raise(*opened);
    return opened;
}

void WindowsManager::UpdateOrientation() {
    const ScreenOrientation now = OrientationOfScreen();
    // The exchange stores the new value and yields the old one. Turning from portrait to landscape
    // yields Portrait and goes on; the next frame yields Landscape and stops here. Without a stack
    // the stored orientation is left alone.
    if (!stack || std::exchange(orientation, now) == now) return;
    if (canvasScalerUtil) canvasScalerUtil->ApplyReferenceResolution();
    UpdateLayout();
    OrientationChanged.Raise(orientation);
}

void WindowsManager::OnBackClick() {
    // A copy, since the override may navigate and so clear itself.
    if (const Action escape = OnEscape) return escape();
    Back(nullptr);
}

BaseSceneController* BaseSceneController::ActualSceneController() {
    return Global<ActualScene>().controller.Get();
}

void BaseSceneController::Init(std::shared_ptr<IControllersFactory> factory, WindowsManager& windowsManager) {
    // Init has to precede GetUiManager and OnUnload, which dereference the manager without a
    // check.
    _factory = std::move(factory);
    _windowsManager = windowsManager;
}

void BaseSceneController::Start() {
    Global<ActualScene>().controller = this;
}

}  // namespace tanwick::morvik
