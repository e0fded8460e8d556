#pragma once

#include <string_view>

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/kit/widget.h"

/// Things that only show. They let touches through, save for a backdrop and a tile.
namespace tanwick::game::kit {

/// One centred line that shrinks to fit. "120 <sprite name=coin>" puts a picture into it.
Widget<Text> Label(GameObject& parent, std::string_view text = {}, const theme::Font& font = theme::kBody);
/// A label between two rules, to head a section of a list.
Widget<Text> Heading(GameObject& parent, std::string_view text);

/// A picture that keeps its proportions inside a square.
Widget<Image> Icon(GameObject& parent, Sprite sprite = {}, float size = 96);
/// An icon on a rounded square, which is its object's parent.
Widget<Image> IconTile(GameObject& parent, Sprite sprite = {}, float size = 160,
                       const theme::Surface& surface = theme::kTile);
/// A rounded rectangle of one colour that fills its parent. Without a radius its ends are half circles.
Widget<Image> Shape(GameObject& parent, Color color, float radius = 1000);
/// The sheen on the upper part of a coloured face with corners of that radius.
Widget<Image> Gloss(GameObject& face, float radius);
/// A plain colour that fills its parent and blocks touches.
Widget<Image> Backdrop(GameObject& parent, Color color = theme::kDim);
/// Slowly turning rays, centred in the parent, to go behind a prize.
Widget<Image> Shine(GameObject& parent, float size, Color color = theme::kGold);

/// The red dot that asks for attention, on the parent's top right corner.
Widget<> Marker(GameObject& parent);
/// A small capsule with a number or a word in it, which it grows to hold.
struct BadgeParts {
    Widget<> root;
    Widget<Text> text;
};
BadgeParts Badge(GameObject& parent, std::string_view text, Color color = theme::kBlue);
/// The sign that something costs an ad, on the parent's top right corner.
Widget<> AdsBadge(GameObject& parent);
/// A red line across the middle of the parent, which crosses out an old price.
Widget<Image> StrikeThrough(GameObject& parent, float width, float thickness);

/// A track, a fill with round ends, and a text over both.
class Bar final : public Component {
public:
    Bar(Image& fill, Text& label) : fill(fill), label(label) {}

    Image& FillImage() const { return fill; }
    Text& Caption() const { return label; }
    void Show(float fraction, std::string_view text = {});

private:
    Image& fill;
    Text& label;
};
Widget<Bar> ProgressBar(GameObject& parent, Color color = theme::kGreen, float height = theme::kBarHeight);

}  // namespace tanwick::game::kit
