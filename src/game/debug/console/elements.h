#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/game_object.h"
#include "game/debug/console/element_views.h"

namespace tanwick::morvik {

class Group;

enum class LayoutType { Line, Grid };

/// A row of the console. The setters answer the element, so they chain.
class IElement {
public:
    virtual ~IElement() = default;

    virtual tanwick::Transform& Transform() const = 0;
    virtual morvik::LayoutType LayoutType() const = 0;
    virtual IElement& SetLayoutType(morvik::LayoutType layoutType) = 0;
    virtual IElement& SetGroup(std::string_view group) = 0;
    virtual IElement& SetLabel(std::string_view label) = 0;
    virtual void ResetToDefault() = 0;
};

/// The part of an element that does not depend on its view's class. It starts in the default group.
class ElementController : public Owner, public IElement {
public:
    tanwick::Transform& Transform() const final { return _view->transform(); }
    morvik::LayoutType LayoutType() const final { return _layoutType; }
    IElement& SetLayoutType(morvik::LayoutType layoutType) final;
    IElement& SetGroup(std::string_view group) final;
    IElement& SetLabel(std::string_view label) final;
    void ResetToDefault() override {}

protected:
    ElementController(const Template<ElementBaseView>& build, morvik::LayoutType defaultLayoutType);

    /// At every opening of the main panel after the element was built.
    virtual void OnEnable() {}

    Ref<ElementBaseView> _view;

private:
    Ref<Group> _group;
    morvik::LayoutType _layoutType;
};

template <class T>
class ElementBaseController : public ElementController {
protected:
    ElementBaseController(const Template<T>& build, morvik::LayoutType defaultLayoutType)
        : ElementController(build, defaultLayoutType) {}

    T& View() const { return static_cast<T&>(*_view); }
};

/// Gives an element its value anew when the main panel opens. May be empty.
template <class T>
using Refresh = std::function<T()>;

class ElementButtonController final : public ElementBaseController<ElementButtonView> {
public:
    explicit ElementButtonController(const Template<ElementButtonView>& build);

    ElementButtonController& SetListener(std::function<void()> clickEvent);

private:
    void OnClick() const;

    std::function<void()> _action;
};

class ElementInputController final : public ElementBaseController<ElementInputView> {
public:
    explicit ElementInputController(const Template<ElementInputView>& build);

    ElementInputController& SetListener(std::function<void(const std::string&)> changeEvent);

private:
    void OnEndEdit(const std::string& value) const;

    std::function<void(const std::string&)> _action;
};

class ElementLabelController final : public ElementBaseController<ElementLabelView> {
public:
    explicit ElementLabelController(const Template<ElementLabelView>& build)
        : ElementBaseController(build, LayoutType::Line) {}

    ElementLabelController& SetEnableCall(Refresh<std::string> enableCall);

private:
    void OnEnable() override;

    Refresh<std::string> _enableCall;
};

/// A listener hears every change of the value, also a reset or a refresh; set the start value first.
class ElementToggleController final : public ElementBaseController<ElementToggleView> {
public:
    explicit ElementToggleController(const Template<ElementToggleView>& build)
        : ElementBaseController(build, LayoutType::Grid) {}

    ElementToggleController& SetStartValue(bool value);
    /// Adds `changeEvent` to those of the control.
    ElementToggleController& SetListener(std::function<void(bool)> changeEvent);
    ElementToggleController& SetEnableCall(Refresh<bool> enableCall);

    void ResetToDefault() override { SetStartValue(_startValue); }

private:
    void OnEnable() override;

    bool _startValue = false;
    Refresh<bool> _enableCall;
};

/// Like the toggle, for a number.
template <class Number>
class SliderController final : public ElementBaseController<ElementSliderView> {
public:
    explicit SliderController(const Template<ElementSliderView>& build)
        : ElementBaseController(build, LayoutType::Line) {
        View().SetIsWholeNumbers(std::is_integral_v<Number>);
        View().Changed.Subscribe(this, &SliderController::OnChange);
    }

    SliderController& SetMinMax(Number min, Number max) {
        View().SetMinMax(static_cast<float>(min), static_cast<float>(max));
        return *this;
    }
    SliderController& SetStartValue(Number startValue) {
        _startValue = startValue;
        Show(startValue);
        return *this;
    }
    /// Takes the place of the listener before.
    SliderController& SetListener(std::function<void(Number)> changeEvent) {
        _action = std::move(changeEvent);
        return *this;
    }
    SliderController& SetEnableCall(Refresh<Number> enableCall) {
        _enableCall = std::move(enableCall);
        return *this;
    }

    void ResetToDefault() override { SetStartValue(_startValue); }

private:
    void OnEnable() override {
        if (_enableCall) Show(_enableCall());
    }
    void OnChange(float value) const {
        if (!_action) return;
        _action(std::is_integral_v<Number> ? static_cast<Number>(RoundToInt(value)) : static_cast<Number>(value));
    }
    void Show(Number value) { View().SetValue(static_cast<float>(value)); }

    Number _startValue{};
    Refresh<Number> _enableCall;
    std::function<void(Number)> _action;
};
using ElementSliderController = SliderController<float>;
using ElementSliderIntController = SliderController<int>;

/// Two arrows, each of which answers the new text. One that answers a task shows "Load" and takes no click meanwhile.
template <class Answer>
class SelectorController final : public ElementBaseController<ElementSelectorView> {
public:
    explicit SelectorController(const Template<ElementSelectorView>& build);

    SelectorController& SetStartValue(std::string_view value);
    /// Both are needed before an arrow is clicked.
    SelectorController& SetListener(std::function<Answer()> prevClickFunc, std::function<Answer()> nextClickFunc);
    SelectorController& SetEnableCall(Refresh<std::string> enableCall);

private:
    void OnEnable() override;
    void OnPrevClick() { Step(_prevFunc); }
    void OnNextClick() { Step(_nextFunc); }
    Task<> Step(std::function<Answer()> function);

    std::function<Answer()> _prevFunc;
    std::function<Answer()> _nextFunc;
    Refresh<std::string> _enableCall;
};
using ElementSelectorController = SelectorController<std::string>;
using ElementAsyncSelectorController = SelectorController<Task<std::string>>;

}  // namespace tanwick::morvik
