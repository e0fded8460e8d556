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
    ElementButtonController(const Template<ElementButtonView>& build, std::function<void()> action);
};

class ElementInputController final : public ElementBaseController<ElementInputView> {
public:
    ElementInputController(const Template<ElementInputView>& build, std::function<void(const std::string&)> action);
};

class ElementLabelController final : public ElementBaseController<ElementLabelView> {
public:
    ElementLabelController(const Template<ElementLabelView>& build, Refresh<std::string> enableCall)
        : ElementBaseController(build, LayoutType::Line), _enableCall(std::move(enableCall)) {}

private:
    void OnEnable() override;

    Refresh<std::string> _enableCall;
};

/// `action` hears every change of the value but the first setting, also a reset or a refresh.
class ElementToggleController final : public ElementBaseController<ElementToggleView> {
public:
    ElementToggleController(const Template<ElementToggleView>& build, bool startValue, std::function<void(bool)> action,
                            Refresh<bool> enableCall);

    void ResetToDefault() override { View().SetValue(_startValue); }

private:
    void OnEnable() override;

    bool _startValue;
    Refresh<bool> _enableCall;
};

/// Like the toggle, for a number.
template <class Number>
class SliderController final : public ElementBaseController<ElementSliderView> {
public:
    SliderController(const Template<ElementSliderView>& build, Number min, Number max, Number startValue,
                     std::function<void(Number)> action, Refresh<Number> enableCall)
        : ElementBaseController(build, LayoutType::Line), _startValue(startValue), _enableCall(std::move(enableCall)) {
        View().SetIsWholeNumbers(std::is_integral_v<Number>);
        View().SetMinMax(static_cast<float>(min), static_cast<float>(max));
        Show(startValue);
        if (!action) return;
        View().Changed.Subscribe(this, [action = std::move(action)](float value) {
            action(std::is_integral_v<Number> ? static_cast<Number>(RoundToInt(value)) : static_cast<Number>(value));
        });
    }

    void ResetToDefault() override { Show(_startValue); }

private:
    void OnEnable() override {
        if (_enableCall) Show(_enableCall());
    }
    void Show(Number value) { View().SetValue(static_cast<float>(value)); }

    Number _startValue;
    Refresh<Number> _enableCall;
};
using ElementSliderController = SliderController<float>;
using ElementSliderIntController = SliderController<int>;

/// Two arrows, each of which answers the new text. One that answers a task shows "Load" and takes no click meanwhile.
template <class Answer>
class SelectorController final : public ElementBaseController<ElementSelectorView> {
public:
    SelectorController(const Template<ElementSelectorView>& build, std::string_view startValue,
                       std::function<Answer()> prevFunc, std::function<Answer()> nextFunc,
                       Refresh<std::string> enableCall);

private:
    void OnEnable() override;
    Task<> Step(std::function<Answer()> function);

    Refresh<std::string> _enableCall;
};
using ElementSelectorController = SelectorController<std::string>;
using ElementAsyncSelectorController = SelectorController<Task<std::string>>;

}  // namespace tanwick::morvik
