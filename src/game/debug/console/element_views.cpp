/*
 * Builds the widgets of each kind of console row and writes values into them. A static Build adds
 * the view component to a game object, lays out the kit controls and keeps references to them,
 * which the setters later dereference. Only the slider listens to its own control: a drag comes
 * back through OnChangeValue, which passes it on and rewrites the number shown. How that number is
 * formatted depends on the slider's range and its whole-number flag, so both should be set before
 * the value.
 */
#include "game/debug/console/element_views.h"

#include <algorithm>
#include <cmath>

#include "engine/core/number_text.h"
#include "game/kit/kit.h"

namespace tanwick::morvik {

namespace kit = game::kit;
namespace theme = game::theme;

namespace {

constexpr float kArrowSize = 84;
constexpr Margins kCardPadding{16, 10};

// Walks left from the decimal point, or from the end if there is none, and puts a comma before
// every third digit. "1234567.50" gets its commas at 4 and then at 1, giving "1,234,567.50". The
// loop stops at the first digit, so "-123" stays free of a comma after its sign.
std::string Grouped(std::string number) {
    const auto firstDigit = static_cast<int>(number.starts_with('-'));
    for (auto at = static_cast<int>(std::min(number.find('.'), number.size())) - 3; at > firstDigit; at -= 3) {
        number.insert(at, ",");
    }
    return number;
}

}  // namespace

// The game object takes the label as its name too, so a refreshed label also renames the row.
void ElementBaseView::SetLabel(std::string_view value) {
    gameObject().SetName(std::string(value));
    _label->SetText(value);
}

ElementLabelView& ElementLabelView::Build(GameObject& object) {
    auto& view = object.AddComponent<ElementLabelView>();
    view._label = kit::Label(kit::Widget(object).AsColumn(0, 0), {}, theme::kNote).Wrap();
    return view;
}

// The themed button is built on the row's own object, so the whole row is clickable and there is
// no card around it.
ElementButtonView& ElementButtonView::Build(GameObject& object) {
    auto& view = object.AddComponent<ElementButtonView>();
    auto& button = kit::ThemedButton::Build(object);
    view._button = button;
    view._label = button.AddCaption({}, theme::kBody.Outlined());
    return view;
}

ElementInputView& ElementInputView::Build(GameObject& object) {
    auto& view = object.AddComponent<ElementInputView>();
    const auto card = kit::Widget(object).Skin(theme::kCard).AsColumn(0, kCardPadding);
    view._label = kit::Label(card, {}, theme::kTiny);
    view._inputField = kit::TextField(card).Height(kArrowSize);
    return view;
}

ElementToggleView& ElementToggleView::Build(GameObject& object) {
    auto& view = object.AddComponent<ElementToggleView>();
    const auto card = kit::Widget(object).Skin(theme::kCard).AsRow(8, kCardPadding);
    view._label = kit::Label(card, {}, theme::kSmall).Grow().Left().Wrap();
    view._toggle = kit::Switch(card).Named("Switch");
    return view;
}

void ElementToggleView::SetValue(bool value) {
    _toggle->SetIsOn(value);
}

ElementSliderView& ElementSliderView::Build(GameObject& object) {
    auto& view = object.AddComponent<ElementSliderView>();
    const auto card = kit::Widget(object).Skin(theme::kCard).AsColumn(4);
    const auto heading = kit::Row(card);
    view._label = kit::Label(heading, {}, theme::kSmall).Grow().Left();
    view._curTxt = kit::Label(heading, {}, theme::kSmall).Named("Value");
    const auto track = kit::Row(card);
    view._minTxt = kit::Label(track, {}, theme::kNote).Width(70);
    view._slider = kit::SliderBar(track).Named("Slider").Grow();
    view._maxTxt = kit::Label(track, {}, theme::kNote).Width(70);
    view._slider->ValueChanged.Subscribe(&view, &ElementSliderView::OnChangeValue);
    return view;
}

// Leaves the current number's text alone, although its decimals depend on the range.
void ElementSliderView::SetMinMax(float min, float max) {
    _slider->SetRange(min, max);
    _minTxt->SetText(ShortestText(min));
    _maxTxt->SetText(ShortestText(max));
}

// Writes the text itself instead of counting on the slider to report a value that was set from
// code.
void ElementSliderView::SetValue(float value) {
    _slider->SetValue(value);
    _curTxt->SetText(ToString(value));
}

void ElementSliderView::SetIsWholeNumbers(bool whole) {
    _slider->wholeNumbers = whole;
}

// Whole numbers are shown without commas. Otherwise a span up to 10 gives two decimals, up to 100
// one, and beyond that none: on a range of 0 to 5000, 1234 reads "1,234".
std::string ElementSliderView::ToString(float value) const {
    if (_slider->wholeNumbers) return ShortestText(value);
    const float span = std::abs(_slider->MaxValue() - _slider->MinValue());
    if (span <= 10) return Grouped(FixedText(value, 2));
    return Grouped(FixedText(value, span <= 100 ? 1 : 0));
}

void ElementSliderView::OnChangeValue(float value) {
    Changed.Raise(value);
    _curTxt->SetText(ToString(value));
}

ElementSelectorView& ElementSelectorView::Build(GameObject& object) {
    auto& view = object.AddComponent<ElementSelectorView>();
    const auto card = kit::Widget(object).Skin(theme::kCard).AsRow(8, kCardPadding);
    view._prevBtn = kit::TextButton(card, "-").Named("Previous").Size(kArrowSize);
    const auto texts = kit::Column(card, 0).Grow();
    view._label = kit::Label(texts, {}, theme::kTiny.In(theme::kMutedInk));
    view._valueTxt = kit::Label(texts).Named("Value");
    view._nextBtn = kit::TextButton(card, "+").Named("Next").Size(kArrowSize);
    return view;
}

void ElementSelectorView::SetValue(std::string_view value) {
    _valueTxt->SetText(value);
}

void ElementSelectorView::SetInteractable(bool interactable) {
    _prevBtn->SetInteractable(interactable);
    _nextBtn->SetInteractable(interactable);
}

}  // namespace tanwick::morvik
