/*
 * Assembles a switch, a slider and a text field from boxes and shapes, and answers a handle to the
 * control component of each. The slider and the field start from the same line and hand the
 * control the parts it works on. The switch is one picture that follows its toggle.
 */
#include "game/kit/inputs.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "game/kit/containers.h"
#include "game/kit/displays.h"

namespace tanwick::game::kit {
namespace {

/// As wide as its column, and of a handy width elsewhere.
Widget<> Line(GameObject& parent, const char* name) {
    constexpr float kWidth = 420;
    const Widget<> line = Box(parent, name).Height(88);
    // The size set here holds where no group lays the line out. In a row or column the preferred
    // width counts, which, unlike a fixed one, leaves a column free to stretch it.
    line.Rect().SetSize(kHorizontal, kWidth);
    LayoutElement::Of(line).SetPreferred(kHorizontal, kWidth);
    return line;
}

}  // namespace

Sprite SwitchSprite(bool isOn) {
    return isOn ? "kit/switch_on" : "kit/switch_off";
}

Widget<Toggle> Switch(GameObject& parent, bool isOn) {
    const Widget<Image> picture = Icon(parent, SwitchSprite(isOn)).Named("Switch").Size(156, 88);
    picture->SetRaycastTarget(true);
    auto& toggle = picture.Object().AddComponent<Toggle>(isOn);
    // The handle is captured by value, because the local one is gone by the time the toggle
    // changes.
    toggle.Shown.Subscribe(&*picture, [picture](bool on) { picture->SetSprite(SwitchSprite(on)); });
    return Widget(toggle);
}

Widget<Slider> SliderBar(GameObject& parent, Color color) {
    constexpr float kKnob = 68;
    const Widget<> slider = Line(parent, "Slider");
    slider->AddComponent<Graphic>();
    Shape(slider, theme::kTrack).Fill({kKnob / 4, 26});

    // Half a knob is kept free at each end, so the knob stays inside the line at both extremes: a
    // line of 420 leaves 352 of travel.
    const Widget<> travel = Box(slider, "Travel").Fill({kKnob / 2, 0});
    const Widget<> fill = Box(travel, "Fill").Fill();
    // The negative margin, 4 - 17 = -13, reaches past the travel, which puts the fill 4 inside the
    // track at its ends as well as above and below.
    Shape(fill, color).Fill({4 - kKnob / 4, 30})->SetSprite("kit/bar");
    const Widget<> handle = Box(travel, "Handle").Size(0);
    const Widget<> knob = Box(handle, "Knob").Size(kKnob);
    Shape(knob, theme::Darker(color));
    Shape(knob, theme::kWhite).Fill({4, 4, 4, 8});
    return Widget(slider->AddComponent<Slider>(&fill.Rect(), &handle.Rect()));
}

Widget<InputField> TextField(GameObject& parent, std::string_view placeholder) {
    const Widget<> field = Line(parent, "Field");
    Shape(field, theme::kDisabled, 26)->SetRaycastTarget(true);
    // The radius is the outer 26 less the margin of 3, which keeps the corners concentric. The
    // larger margin of 7 thickens the rim at the top.
    Shape(field, theme::kWhite, 23).Fill({3, 7, 3, 3});

    const Widget<> view = Box(field, "View").Fill({theme::kPadding, 4, theme::kPadding, 0});
    view->AddComponent<RectMask>();
    GameObject* hint = Label(view, placeholder, theme::kBody.In(theme::kDisabled)).Named("Placeholder").Left().Fill();
    return Widget(field->AddComponent<InputField>(*Label(view).Left().Fill(), hint));
}

}  // namespace tanwick::game::kit
