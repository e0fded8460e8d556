/*
 * Shows, hides and switches input for a window's object, using whichever optional components it
 * carries. A missing animation becomes an immediate completion and a missing raycaster a call
 * without effect, so the callers need no special case. A view becomes visible before its show
 * animation starts and is hidden after its hide animation has ended.
 */
#include "game/windows/controllers/window_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer/raycaster.h"

namespace tanwick::morvik {

WindowFittings::WindowFittings(const GameObject& window)
    : showAnimation(window.GetComponent<IShowAnimation>()),
      hideAnimation(window.GetComponent<IHideAnimation>()),
      raycaster(window.GetComponent<Raycaster>()) {}

void WindowFittings::Show(bool playAnimation, Action onComplete) const {
    // The callback then runs before `Show` returns, so callers must be ready for that.
    if (!playAnimation || !showAnimation) return Invoke(onComplete);
    showAnimation->PlayShow(std::move(onComplete));
}

void WindowFittings::Hide(bool playAnimation, Action onComplete) const {
    if (!playAnimation || !hideAnimation) return Invoke(onComplete);
    hideAnimation->PlayHide(std::move(onComplete));
}

void WindowFittings::SetInput(bool enabled) const {
    if (raycaster) raycaster->SetEnabled(enabled);
}

void AbstractWindowView::Init() {
    canvasGroup = gameObject().GetComponent<CanvasGroup>();
    fittings = WindowFittings(gameObject());
    // Remembered because `Open` puts the view back under this parent, wherever it has been moved
    // since.
    parent = gameObject().Parent();
    OnInit();
}

void AbstractWindowView::Open(bool playAnimation, Action onComplete) {
    gameObject().SetParent(*parent);
    SetShown(true);
    OnOpen();
    fittings.Show(playAnimation, std::move(onComplete));
}

void AbstractWindowView::Close(bool playAnimation, Action onComplete) {
    fittings.Hide(playAnimation, [this, onComplete = std::move(onComplete)] {
        SetShown(false);
        OnClose();
        Invoke(onComplete);
    });
}

void AbstractWindowView::Subscribe() {
    fittings.SetInput(true);
    OnSubscribe();
}

void AbstractWindowView::Unsubscribe() {
    fittings.SetInput(false);
    OnUnsubscribe();
}

void AbstractWindowView::OnDestroy() {
    Invoke(finalizeCallback);
    OnFinalize();
}

void AbstractWindowView::SetShown(bool shown) {
    if (!canvasGroup) return gameObject().SetActive(shown);
    canvasGroup->SetAlpha(shown ? 1 : 0);
    canvasGroup->interactable = shown;
    // Alpha only makes the group invisible; without this flag it would still catch touches meant
    // for what lies beneath.
    canvasGroup->blocksRaycasts = shown;
}

void BringToFront(GameObject& window) {
    // With three children the last index is 2 and this asks for 3, so it relies on an index past
    // the end meaning the last place.
    window.SetSiblingIndex(window.Parent()->ChildCount());
}

}  // namespace tanwick::morvik
