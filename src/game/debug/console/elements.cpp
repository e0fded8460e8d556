/*
 * Connects the console's rows to the code that uses them. A controller instantiates its view under
 * a group, subscribes to the view's events as their owner and forwards them to the functions it
 * was given. When the view is enabled, OnEnable asks the optional refresh function for a current
 * value and shows it. The chained setters may be called in any number after construction, and
 * those for layout and group place the row anew.
 */
#include "game/debug/console/elements.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "game/debug/console/debug_console.h"
#include "game/debug/console/debug_console_view.h"

namespace tanwick::morvik {

// The view must exist and the layout type be set before Place, which receives nothing but the
// element. OnEnable is virtual, so the subscription reaches the override of the derived
// controller.
ElementController::ElementController(const Template<ElementBaseView>& build, morvik::LayoutType defaultLayoutType)
    : _group(DebugConsole::GetGroup({})), _layoutType(defaultLayoutType) {
    _view = Instantiate(build, _group->gameObject());
    _view->EnableEvent.Subscribe(this, &ElementController::OnEnable);
    _group->Place(*this);
}

// The type is stored first because Place can learn it only from the element. Placing puts the row
// after those already there, so the call can also change its order.
IElement& ElementController::SetLayoutType(morvik::LayoutType layoutType) {
    _layoutType = layoutType;
    _group->Place(*this);
    return *this;
}

IElement& ElementController::SetGroup(std::string_view group) {
    _group = DebugConsole::GetGroup(group);
    _group->Place(*this);
    return *this;
}

IElement& ElementController::SetLabel(std::string_view label) {
    _view->SetLabel(label);
    return *this;
}

ElementButtonController::ElementButtonController(const Template<ElementButtonView>& build)
    : ElementBaseController(build, LayoutType::Grid) {
    View()._button->Clicked.Subscribe(this, &ElementButtonController::OnClick);
}

// Replaces the action before it, as the click is subscribed just once, in the constructor. An
// empty function turns the button off.
ElementButtonController& ElementButtonController::SetListener(std::function<void()> clickEvent) {
    _action = std::move(clickEvent);
    return *this;
}

void ElementButtonController::OnClick() const {
    if (_action) _action();
}

ElementInputController::ElementInputController(const Template<ElementInputView>& build)
    : ElementBaseController(build, LayoutType::Grid) {
    View()._inputField->EditEnded.Subscribe(this, &ElementInputController::OnEndEdit);
}

ElementInputController& ElementInputController::SetListener(std::function<void(const std::string&)> changeEvent) {
    _action = std::move(changeEvent);
    return *this;
}

// Runs when editing ends, not at each typed character.
void ElementInputController::OnEndEdit(const std::string& value) const {
    if (_action) _action(value);
}

ElementLabelController& ElementLabelController::SetEnableCall(Refresh<std::string> enableCall) {
    _enableCall = std::move(enableCall);
    return *this;
}

void ElementLabelController::OnEnable() {
    if (_enableCall) SetLabel(_enableCall());
}

ElementToggleController& ElementToggleController::SetStartValue(bool value) {
    _startValue = value;
    View().SetValue(value);
    return *this;
}

// Unlike the button's, this listener goes straight to the control, so an empty function is dropped
// and removes nothing.
ElementToggleController& ElementToggleController::SetListener(std::function<void(bool)> changeEvent) {
    if (changeEvent) View()._toggle->ValueChanged.Subscribe(this, std::move(changeEvent));
    return *this;
}

ElementToggleController& ElementToggleController::SetEnableCall(Refresh<bool> enableCall) {
    _enableCall = std::move(enableCall);
    return *this;
}

// Leaves the start value as it was, so a later reset returns to that and not to the refreshed
// value.
void ElementToggleController::OnEnable() {
    if (_enableCall) View().SetValue(_enableCall());
}

template <class Answer>
SelectorController<Answer>::SelectorController(const Template<ElementSelectorView>& build)
    : ElementBaseController(build, LayoutType::Grid) {
    View()._prevBtn->Clicked.Subscribe(this, &SelectorController::OnPrevClick);
    View()._nextBtn->Clicked.Subscribe(this, &SelectorController::OnNextClick);
}

template <class Answer>
SelectorController<Answer>& SelectorController<Answer>::SetStartValue(std::string_view value) {
    View().SetValue(value);
    return *this;
}

template <class Answer>
SelectorController<Answer>& SelectorController<Answer>::SetListener(std::function<Answer()> prevClickFunc,
                                                                    std::function<Answer()> nextClickFunc) {
    _prevFunc = std::move(prevClickFunc);
    _nextFunc = std::move(nextClickFunc);
    return *this;
}

template <class Answer>
SelectorController<Answer>& SelectorController<Answer>::SetEnableCall(Refresh<std::string> enableCall) {
    _enableCall = std::move(enableCall);
    return *this;
}

template <class Answer>
void SelectorController<Answer>::OnEnable() {
    if (_enableCall) View().SetValue(_enableCall());
}

// The function is taken by value, so the coroutine keeps its own copy while it waits, even if
// SetListener replaces the stored one.
template <class Answer>
Task<> SelectorController<Answer>::Step(std::function<Answer()> function) {
    if constexpr (std::is_same_v<Answer, std::string>) {
        View().SetValue(function());
    } else {
        // Both arrows are off before the wait begins, so a second step cannot start and finish out
        // of order.
        View().SetInteractable(false);
        View().SetValue("Load");
        const std::string text = co_await function();
        View().SetValue(text);
        View().SetInteractable(true);
    }
    // In the string version the branch with co_await is discarded; this line is what still makes
    // the function a coroutine.
    co_return;
}

// The members are defined in this source file, so another answer type needs its own instantiation
// here to link.
template class SelectorController<std::string>;
template class SelectorController<Task<std::string>>;

}  // namespace tanwick::morvik
