/*
 * Builds the game's buttons from two stacked shapes, a darker lip and a face whose content sinks
 * with it. `BlankButton` makes the sized object, and the other themed buttons start from it and
 * put a caption, a picture or both on the face. Presses, changes of interactability and new
 * colours all end in `Redraw`, which works out the whole look again from the current state.
 * `Tappable` shares none of this: it shrinks an existing object while it is pressed.
 */
#include "game/kit/buttons.h"

#include "engine/ui/layout/layout.h"
#include "game/kit/containers.h"
#include "game/kit/displays.h"

namespace tanwick::game::kit {
namespace {

constexpr float kRadius = 34;
/// The lip shows as a thin rim around the face, and as a step below it.
constexpr float kRim = 3;
constexpr float kStep = 13;
// Must stay below `kStep`: a pressed face still shows 13 - 8 = 5 units of lip under it.
constexpr float kSink = 8;
constexpr float kDefaultWidth = 340;

}  // namespace

ThemedButton& ThemedButton::Build(GameObject& object, Color color) {
    auto& button = object.AddComponent<ThemedButton>();
    // `Shape` lets touches through, so the button's touch area is left to this graphic.
    object.AddComponent<Graphic>();
    button.lip = Shape(object, color, kRadius).Named("Lip");
    // The radius shrinks with the inset, 34 - 3 = 31, which keeps the rim equally wide around the
    // corners.
    button.face = Shape(object, color, kRadius - kRim).Named("Face");
    button.face->SetSprite("kit/face");
    Gloss(button.Content(), kRadius - kRim);

    button.PressedChanged.Subscribe(&button, &ThemedButton::Redraw);
    button.InteractableChanged.Subscribe(&button, &ThemedButton::Redraw);
    // Draws the button for the first time, so the lip and the face must exist by now.
    button.SetColor(color);
    return button;
}

void ThemedButton::SetColor(Color value) {
    // A colour set while the button is not interactable is kept, and shows once it is interactable
    // again.
    color = value;
    Redraw();
}

Widget<Text> ThemedButton::AddCaption(std::string_view text, const theme::Font& font) {
    const Widget<Text> label = Label(Content(), text, font).Named("Caption");
    caption = label;
    return label;
}

Widget<Image> ThemedButton::AddPicture(Sprite sprite, float size) {
    const Widget<Image> icon = Icon(Content(), sprite, size);
    picture = icon;
    return icon;
}

void ThemedButton::Redraw() {
    const float sunk = Pressed() ? kSink : 0;
    lip->SetColor(theme::Darker(ShownColor()));
    face->SetColor(ShownColor());
    RectOf(*lip).Stretch({0, sunk, 0, 0});
    // At rest the face is inset by 3 above and 13 below, and pressed by 11 and 5: it moves down 8
    // and keeps its height. The lip loses 8 at its top, while its lower edge stays where it was.
    RectOf(*face).Stretch({kRim, kRim + sunk, kRim, kStep - sunk});
}

Widget<ThemedButton> BlankButton(GameObject& parent, Color color) {
    const Widget<> box = Box(parent, "Button").Height(theme::kButtonHeight);
    box.Rect().SetSize(kHorizontal, kDefaultWidth);
    LayoutElement::Of(box).SetPreferred(kHorizontal, kDefaultWidth);
    return Widget(ThemedButton::Build(box, color));
}

Widget<ThemedButton> TextButton(GameObject& parent, std::string_view text, Color color) {
    const Widget<ThemedButton> button = BlankButton(parent, color);
    button->AddCaption(text).Fill({20, 4});
    return button;
}

Widget<ThemedButton> IconButton(GameObject& parent, Sprite icon, Color color, float size) {
    const Widget<ThemedButton> button = BlankButton(parent, color).Size(size);
    button->AddPicture(icon, size * 0.62f).At(Anchor::Center);
    return button;
}

Widget<ThemedButton> IconTextButton(GameObject& parent, Sprite icon, std::string_view text, Color color) {
    const Widget<ThemedButton> button = BlankButton(parent, color);
    Widget(button->Content()).AsRow(10, {20, 0});
    button->AddPicture(icon, 68);
    button->AddCaption(text, theme::kLarge.Outlined());
    return button;
}

Widget<ThemedButton> TabButton(GameObject& parent, Sprite icon, std::string_view text, Color color) {
    const Widget<ThemedButton> button = BlankButton(parent, color).Height(172);
    Widget(button->Content()).AsColumn(0, {10, 4});
    button->AddPicture(icon, 98);
    button->AddCaption(text, theme::kSmall.Outlined());
    return button;
}

Widget<ThemedButton> CloseButton(GameObject& parent) {
    const Widget<ThemedButton> button = IconButton(parent, "icons/close", theme::kRed, 104).Named("Close");
    // Replaces the 104 * 0.62 = 64.48 that `IconButton` chose.
    Widget(button->Picture()).Size(52);
    return button.At(Anchor::TopRight, {-36, -16});
}

Widget<Button> Tappable(GameObject& object) {
    // A graphic that is already there is reused. An icon's lets touches through until it is
    // switched on here.
    auto* graphic = object.GetComponent<Graphic>();
    (graphic ? *graphic : object.AddComponent<Graphic>()).SetRaycastTarget(true);

    auto& button = object.AddComponent<Button>();
    button.PressedChanged.Subscribe(&button,
                                    [&object](bool pressed) { object.transform().SetLocalScale(pressed ? 0.97f : 1); });
    return Widget(button);
}

PillParts CurrencyPill(GameObject& parent, Sprite icon) {
    const Widget<> pill = Box(parent, "Pill").Size(340, 88);
    Box(pill, "Capsule").Fill({36, 6, 20, 6}).Skin(theme::kPill);
    // The amount keeps 8 units clear of the icon (100 - 92) and of the plus button (88 - 80),
    // which leaves 340 - 188 = 152 for the digits.
    const PillParts parts{
        .root = pill,
        .icon = Icon(pill, icon, 92).Pin(Anchor::Left),
        .amount = Label(pill, "0", theme::kLarge.In(theme::kWhite)).Named("Amount").Fill({100, 0, 88, 0}),
        .plus = IconButton(pill, "icons/plus", theme::kGreen, 80).Named("Plus").Pin(Anchor::Right),
    };
    Widget(parts.plus->Picture()).Size(40);
    return parts;
}

}  // namespace tanwick::game::kit
