#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "game/windows/contracts.h"

namespace tanwick {
class CanvasGroup;
class Raycaster;
}  // namespace tanwick

namespace tanwick::morvik {

/// The optional components on a window's object: its animations and the raycaster that gives it input.
class WindowFittings {
public:
    WindowFittings() = default;
    explicit WindowFittings(const GameObject& window);

    /// Without an animation, these two complete at once.
    void Show(bool playAnimation, Action onComplete) const;
    void Hide(bool playAnimation, Action onComplete) const;
    void SetInput(bool enabled) const;

private:
    IShowAnimation* showAnimation = nullptr;
    IHideAnimation* hideAnimation = nullptr;
    Raycaster* raycaster = nullptr;
};

/// The view that an `AbstractWindowController` drives. With a canvas group it is hidden by that and stays active;
/// without one its object is switched off.
class AbstractWindowView : public Component, public IWindowView {
public:
    UiMultiTouch MultiTouch() const final { return multiTouch; }
    bool IsStatusBar() const final { return isStatusBar; }
    ScreenOrientation Orientation() const final { return orientation; }
    void SetOrientation(ScreenOrientation mask) final { orientation = mask; }

    void Init() final;
    void Open(bool playAnimation, Action onComplete) final;
    void Close(bool playAnimation, Action onComplete) final;
    void Subscribe() final;
    void Unsubscribe() final;
    void SetFinalizeCallback(Action callback) final { finalizeCallback = std::move(callback); }

    /// For the template to set.
    bool isStatusBar = false;
    UiMultiTouch multiTouch = UiMultiTouch::Ignore;

protected:
    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void OnFinalize() {}

private:
    void OnDestroy() final;
    void SetShown(bool shown);

    ScreenOrientation orientation = ScreenOrientation::Everything;
    CanvasGroup* canvasGroup = nullptr;
    WindowFittings fittings;
    Ref<GameObject> parent;
    Action finalizeCallback;
};

/// Draws `window` over its siblings.
void BringToFront(GameObject& window);

}  // namespace tanwick::morvik
