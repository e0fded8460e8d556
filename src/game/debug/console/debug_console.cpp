/*
 * Runs the single debug console: its creation, the password step, the main panel and the controls
 * that cheats add to it. TryAuthentication makes the console if needed and then either admits the
 * caller or opens the password panel; both ways of admission end in Admit, which reports through
 * the stored callback. The static functions work on one optional instance in Global, while the
 * open and close events live beside it. Controls are owned by the console and vanish with it.
 */
#include "game/debug/console/debug_console.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "game/debug/console/authentication.h"

namespace tanwick::morvik {
namespace {

// The events are kept outside the optional, so they can be subscribed to before a console exists
// and keep their subscribers when one is destroyed and made again.
struct Statics {
    std::optional<DebugConsole> instance;
    Event<> opened;
    Event<> closed;
};

std::optional<DebugConsole>& Instance() {
    return Global<Statics>().instance;
}

Vec2 PointOf(PositionType position) {
    // The order must match PositionType, whose value is the index: RightTop is 5 and yields
    // TopRight. A value outside the enumeration falls back to TopLeft, and a negative one becomes
    // a huge index and does the same.
    constexpr std::array kPoints{Anchor::TopLeft, Anchor::Left,     Anchor::BottomLeft, Anchor::Top,
                                 Anchor::Bottom,  Anchor::TopRight, Anchor::Right,      Anchor::BottomRight};
    const auto index = static_cast<std::size_t>(position);
    return index < kPoints.size() ? kPoints[index] : Anchor::TopLeft;
}

}  // namespace

// The view is made from `_model.menu`, so `_model` has to stay declared before `_view`. Its parent
// is the persistent scene, which keeps it through scene changes. The open button stays hidden
// until Admit shows it.
DebugConsole::DebugConsole() : _view(Instantiate(_model.menu, Scenes().Persistent())) {
    _view->OpenBtn->Clicked.Subscribe(this, &DebugConsole::OpenMain);
    _view->Main.CloseBtn->Clicked.Subscribe(this, &DebugConsole::CloseMain);
    _view->Main.LogBtn->Clicked.Subscribe(this, [this] { _view->LogOverlay->SetActive(true); });
    _view->Authentication.CloseBtn->Clicked.Subscribe(this, &DebugConsole::CloseAuthentication);
    _view->Authentication.Input->EditEnded.Subscribe(this, &DebugConsole::OnAuthentication);
    _view->OpenBtn->gameObject().SetActive(false);
}

bool DebugConsole::TryInitialize(const Action& startEvent) {
    if (Instance()) return true;
    // Built in place, because the constructor subscribes handlers that hold the address of this
    // object.
    Instance().emplace();
    // Runs after the console exists, so the callback can already add controls.
    if (startEvent) startEvent();
    return true;
}

// The answer may arrive before this returns: at once for a console already unlocked, or through
// Admit when `devDefine` is set. Otherwise it comes when the password is accepted or the panel is
// closed.
void DebugConsole::TryAuthentication(const Action& startEvent, std::function<void(bool)> resultEvent, bool devDefine) {
    TryInitialize(startEvent);
    DebugConsole& console = Instance().value();
    if (console._isAuthenticationed) {
        if (resultEvent) resultEvent(true);
        return;
    }
    // Stored before Admit, which calls it by way of CloseAuthentication. A new request replaces
    // the callback of an earlier one.
    console._resultAuthenticationEvent = std::move(resultEvent);
    if (devDefine) {
        console.Admit();
    } else {
        console._view->OpenAuthentication();
    }
}

void DebugConsole::TryShow() {
    if (Instance()) Instance()->OpenMain();
}

void DebugConsole::ResetToDefault() {
    if (!Instance()) return;
    for (const auto& element : Instance()->_elements) element->ResetToDefault();
}

void DebugConsole::TryDestroy() {
    if (!Instance()) return;
    // Copied first, because reset destroys the console together with its own reference to the
    // view.
    const Ref<DebugConsoleView> view = Instance()->_view;
    Instance().reset();
    if (view) view->TryDestroy();
}

void DebugConsole::SetRectOpenButton(Vec2 size, PositionType position) {
    if (!Instance()) return;
    // Using one point for anchor and pivot puts the button's own corner or edge on the matching
    // one of its parent; SetOffsetOpenButton then moves it from there.
    RectOf(*Instance()->_view->OpenBtn).SetAnchors(PointOf(position)).SetPivot(PointOf(position)).SetSizeDelta(size);
}

void DebugConsole::SetOffsetOpenButton(Vec2 offset) {
    if (Instance()) RectOf(*Instance()->_view->OpenBtn).SetAnchoredPosition(offset);
}

Group* DebugConsole::GetGroup(std::string_view name) {
    if (!Instance()) return nullptr;
    DebugConsole& console = *Instance();
    if (name.empty()) return console._view->Main.DefaultGroup.Get();
    // Indexing inserts an empty reference for a new name, which the next line fills, so later
    // calls with that name get the same group. The map key and the visible heading are the same
    // text.
    Ref<Group>& group = console._groups[std::string(name)];
    if (!group) group = Instantiate(console._model.group, *console._view->Main.Content).SetLabel(name);
    return group.Get();
}

Event<>& DebugConsole::OpenEvent() {
    return Global<Statics>().opened;
}
Event<>& DebugConsole::CloseEvent() {
    return Global<Statics>().closed;
}

// Throws std::bad_optional_access without a console. The element stays owned by the console, and
// since the vector holds pointers, the returned reference survives later additions until the
// console is destroyed. No group is chosen here; Group::Place does that.
template <class Controller, class View, class Configure>
IElement& DebugConsole::Add(std::string_view label, Template<View> DebugConsoleModel::* kind, Configure configure) {
    DebugConsole& console = Instance().value();
    auto element = std::make_unique<Controller>(console._model.*kind);
    configure(*element);
    element->SetLabel(label);
    return *console._elements.emplace_back(std::move(element));
}

IElement& DebugConsole::AddButton(std::string_view label, Action onClick) {
    // Capturing by reference works because Add runs `configure` before it returns. It runs once,
    // so the callback can be moved out.
    return Add<ElementButtonController>(label, &DebugConsoleModel::button, [&](ElementButtonController& button) {
        button.SetListener(std::move(onClick));
    });
}

IElement& DebugConsole::AddInput(std::string_view label, std::function<void(const std::string&)> onEditEnd) {
    return Add<ElementInputController>(label, &DebugConsoleModel::input,
                                       [&](ElementInputController& input) { input.SetListener(std::move(onEditEnd)); });
}

IElement& DebugConsole::AddToggle(std::string_view label, bool start, std::function<void(bool)> onChange,
                                  Refresh<bool> refresh) {
    return Add<ElementToggleController>(label, &DebugConsoleModel::toggle, [&](ElementToggleController& toggle) {
        toggle.SetStartValue(start).SetListener(std::move(onChange)).SetEnableCall(std::move(refresh));
    });
}

IElement& DebugConsole::AddLabel(std::string_view label, Refresh<std::string> refresh) {
    return Add<ElementLabelController>(label, &DebugConsoleModel::label, [&](ElementLabelController& element) {
        element.SetEnableCall(std::move(refresh));
    });
}

IElement& DebugConsole::AddSlider(std::string_view label, float min, float max, float start,
                                  std::function<void(float)> onChange, Refresh<float> refresh) {
    return Add<ElementSliderController>(label, &DebugConsoleModel::slider, [&](ElementSliderController& slider) {
        slider.SetMinMax(min, max)
            .SetStartValue(start)
            .SetListener(std::move(onChange))
            .SetEnableCall(std::move(refresh));
    });
}

// Integer arguments select this overload and with it the integer controller; the slider template
// is the same as for float.
IElement& DebugConsole::AddSlider(std::string_view label, int min, int max, int start,
                                  std::function<void(int)> onChange, Refresh<int> refresh) {
    return Add<ElementSliderIntController>(label, &DebugConsoleModel::slider, [&](ElementSliderIntController& slider) {
        slider.SetMinMax(min, max)
            .SetStartValue(start)
            .SetListener(std::move(onChange))
            .SetEnableCall(std::move(refresh));
    });
}

IElement& DebugConsole::AddSelector(std::string_view label, std::string_view start,
                                    std::function<std::string()> previous, std::function<std::string()> next,
                                    Refresh<std::string> refresh) {
    return Add<ElementSelectorController>(label, &DebugConsoleModel::selector,
                                          [&](ElementSelectorController& selector) {
                                              selector.SetStartValue(start)
                                                  .SetListener(std::move(previous), std::move(next))
                                                  .SetEnableCall(std::move(refresh));
                                          });
}

IElement& DebugConsole::AddAsyncSelector(std::string_view label, std::string_view start,
                                         std::function<Task<std::string>()> previous,
                                         std::function<Task<std::string>()> next, Refresh<std::string> refresh) {
    // Uses the same template as AddSelector, but a controller of its own, as both callbacks return
    // a Task.
    return Add<ElementAsyncSelectorController>(label, &DebugConsoleModel::selector,
                                               [&](ElementAsyncSelectorController& selector) {
                                                   selector.SetStartValue(start)
                                                       .SetListener(std::move(previous), std::move(next))
                                                       .SetEnableCall(std::move(refresh));
                                               });
}

void DebugConsole::OpenMain() {
    _view->OpenMain();
    // Raised after the panel is opened, so listeners find it in its new state.
    OpenEvent().Raise();
}

void DebugConsole::CloseMain() {
    _view->CloseMain();
    // The log overlay hangs on the canvas beside the main panel, not inside it, and would stay on
    // screen if it were not hidden separately.
    _view->LogOverlay->SetActive(false);
    CloseEvent().Raise();
}

void DebugConsole::CloseAuthentication() {
    _view->CloseAuthentication();
    // Passes the current flag, so the close button reports false to a caller still waiting, while
    // Admit reports true.
    if (_resultAuthenticationEvent) _resultAuthenticationEvent(_isAuthenticationed);
}

void DebugConsole::Dispose() {
    _view->OpenBtn->Clicked.Unsubscribe(this);
    _view->Main.CloseBtn->Clicked.Unsubscribe(this);
    _view->Authentication.CloseBtn->Clicked.Unsubscribe(this);
    _view->Authentication.Input->EditEnded.Unsubscribe(this);
}

void DebugConsole::OnAuthentication(const std::string& text) {
    if (Authentication::Try(text)) {
        // Admit calls the result callback, which can add its rows before OpenMain shows the panel.
        Admit();
        OpenMain();
        return;
    }
    // The panel stays open for another attempt and the callback is not told of the failure.
    Text& exception = *_view->Authentication.Exception;
    exception.SetText("* Wrong password");
    exception.gameObject().SetActive(true);
}

void DebugConsole::Admit() {
    // Must be set before CloseAuthentication, which hands this flag to the callback; in the other
    // order an accepted password would be reported as refused.
    _isAuthenticationed = true;
    _view->OpenBtn->gameObject().SetActive(true);
    CloseAuthentication();
}

}  // namespace tanwick::morvik
