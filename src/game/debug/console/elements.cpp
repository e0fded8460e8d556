#include "game/debug/console/elements.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "game/debug/console/debug_console.h"
#include "game/debug/console/debug_console_view.h"

namespace tanwick::morvik {

ElementController::ElementController(const Template<ElementBaseView>& build, morvik::LayoutType defaultLayoutType)
    : _group(DebugConsole::GetGroup({})), _layoutType(defaultLayoutType) {
    _view = Instantiate(build, _group->gameObject());
    _view->EnableEvent.Subscribe(this, &ElementController::OnEnable);
    _group->Place(*this);
}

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

ElementButtonController::ElementButtonController(const Template<ElementButtonView>& build, std::function<void()> action)
    : ElementBaseController(build, LayoutType::Grid) {
    if (action) View()._button->Clicked.Subscribe(this, std::move(action));
}

ElementInputController::ElementInputController(const Template<ElementInputView>& build,
                                               std::function<void(const std::string&)> action)
    : ElementBaseController(build, LayoutType::Grid) {
    if (action) View()._inputField->EditEnded.Subscribe(this, std::move(action));
}

void ElementLabelController::OnEnable() {
    if (_enableCall) SetLabel(_enableCall());
}

ElementToggleController::ElementToggleController(const Template<ElementToggleView>& build, bool startValue,
                                                 std::function<void(bool)> action, Refresh<bool> enableCall)
    : ElementBaseController(build, LayoutType::Grid), _startValue(startValue), _enableCall(std::move(enableCall)) {
    View().SetValue(startValue);
    if (action) View()._toggle->ValueChanged.Subscribe(this, std::move(action));
}

void ElementToggleController::OnEnable() {
    if (_enableCall) View().SetValue(_enableCall());
}

template <class Answer>
SelectorController<Answer>::SelectorController(const Template<ElementSelectorView>& build, std::string_view startValue,
                                               std::function<Answer()> prevFunc, std::function<Answer()> nextFunc,
                                               Refresh<std::string> enableCall)
    : ElementBaseController(build, LayoutType::Grid), _enableCall(std::move(enableCall)) {
    View().SetValue(startValue);
    View()._prevBtn->Clicked.Subscribe(this, [this, prevFunc] { Step(prevFunc); });
    View()._nextBtn->Clicked.Subscribe(this, [this, nextFunc] { Step(nextFunc); });
}

template <class Answer>
void SelectorController<Answer>::OnEnable() {
    if (_enableCall) View().SetValue(_enableCall());
}

template <class Answer>
Task<> SelectorController<Answer>::Step(std::function<Answer()> function) {
    if constexpr (std::is_same_v<Answer, std::string>) {
        View().SetValue(function());
    } else {
        View().SetInteractable(false);
        View().SetValue("Load");
        const std::string text = co_await function();
        View().SetValue(text);
        View().SetInteractable(true);
    }
    co_return;
}

template class SelectorController<std::string>;
template class SelectorController<Task<std::string>>;

}  // namespace tanwick::morvik
