#pragma once

#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/kit/widget.h"

namespace tanwick::game::kit {

/// A glossy face on a darker lip. It sinks under the finger, and has the "cannot pay" colour while it is not
/// interactable.
class ThemedButton final : public Button {
public:
    /// Makes `object` itself a button with nothing on it.
    static ThemedButton& Build(GameObject& object, Color color = theme::kBlue);

    /// `theme::kDisabled` gives the "cannot pay" look to a button that still takes taps.
    void SetColor(Color value);
    /// The colour that the player sees.
    Color ShownColor() const { return Interactable() ? color : theme::kDisabled; }

    /// The parent of all that sinks with the face.
    GameObject& Content() const { return face->gameObject(); }
    Image& Face() const { return *face; }
    /// These throw on a button that was built without.
    Text& Caption() const { return *caption; }
    Image& Picture() const { return *picture; }

    Widget<Text> AddCaption(std::string_view text, const theme::Font& font = theme::kButtonText);
    Widget<Image> AddPicture(Sprite sprite, float size);

private:
    void Redraw();

    Color color;
    Ref<Image> lip;
    Ref<Image> face;
    Ref<Text> caption;
    Ref<Image> picture;
};

/// For content of your own, which goes into `->Content()`.
Widget<ThemedButton> BlankButton(GameObject& parent, Color color = theme::kGreen);
Widget<ThemedButton> TextButton(GameObject& parent, std::string_view text, Color color = theme::kGreen);
/// Square at first.
Widget<ThemedButton> IconButton(GameObject& parent, Sprite icon, Color color = theme::kBlue,
                                float size = theme::kSmallButtonHeight);
/// The icon on the left of the text.
Widget<ThemedButton> IconTextButton(GameObject& parent, Sprite icon, std::string_view text, Color color = theme::kBlue);
/// The icon above a small caption.
Widget<ThemedButton> TabButton(GameObject& parent, Sprite icon, std::string_view text, Color color = theme::kBlue);
/// Red, named "Close", on the parent's top right corner.
Widget<ThemedButton> CloseButton(GameObject& parent);

/// Makes anything a button that takes touches all over its rectangle and gives a little under the finger:
/// a card, an icon, a chest.
Widget<Button> Tappable(GameObject& object);

/// An amount on a dark capsule, with the currency's icon on its left end and a plus button on its right.
struct PillParts {
    Widget<> root;
    Widget<Image> icon;
    Widget<Text> amount;
    Widget<ThemedButton> plus;
};
PillParts CurrencyPill(GameObject& parent, Sprite icon);

}  // namespace tanwick::game::kit
