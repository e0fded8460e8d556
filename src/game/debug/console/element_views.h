/*
 * Declares the rows of the console as passive views: they show what they are given and expose
 * their controls or events, while the element controllers hold the listeners and the values. All
 * share a label and an event for being enabled, through which a controller learns that it may
 * refresh its value.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tanwick {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace tanwick

namespace tanwick::morvik {

/// One row of the console. Whoever listens to its controls does so as an owner, so nothing needs detaching.
class ElementBaseView : public Component {
public:
    void SetLabel(std::string_view value);

    // Raised each time the component is enabled. A controller subscribes only after instantiating
    // the view, so it misses an enabling that happens during instantiation.
    Event<> EnableEvent;

protected:
    // Has to be filled by the Build of the derived class, since SetLabel uses it unchecked.
    Ref<Text> _label;

private:
    void OnEnable() override { EnableEvent.Raise(); }
};

class ElementLabelView final : public ElementBaseView {
public:
    static ElementLabelView& Build(GameObject& object);
};

class ElementButtonView final : public ElementBaseView {
public:
    static ElementButtonView& Build(GameObject& object);

    Ref<Button> _button;
};

class ElementInputView final : public ElementBaseView {
public:
    static ElementInputView& Build(GameObject& object);

    Ref<InputField> _inputField;
};

class ElementToggleView final : public ElementBaseView {
public:
    static ElementToggleView& Build(GameObject& object);

    void SetValue(bool value);

    Ref<Toggle> _toggle;
};

class ElementSliderView final : public ElementBaseView {
public:
    static ElementSliderView& Build(GameObject& object);

    void SetMinMax(float min, float max);
    void SetValue(float value);
    void SetIsWholeNumbers(bool whole);
    /// With the fewer decimals the wider the range is.
    std::string ToString(float value) const;

    // Carries the slider's float even in whole-number mode; SliderController rounds it for
    // integers.
    Event<float> Changed;

private:
    void OnChangeValue(float value);

    Ref<Slider> _slider;
    Ref<Text> _minTxt;
    Ref<Text> _maxTxt;
    Ref<Text> _curTxt;
};

class ElementSelectorView final : public ElementBaseView {
public:
    static ElementSelectorView& Build(GameObject& object);

    void SetValue(std::string_view value);
    void SetInteractable(bool interactable);

    Ref<Button> _prevBtn;
    Ref<Button> _nextBtn;

private:
    Ref<Text> _valueTxt;
};

}  // namespace tanwick::morvik
