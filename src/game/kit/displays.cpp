/*
 * Makes the parts of the HUD that show something: texts, icons, shapes, badges and bars. Most
 * pictures go through `Picture`, which turns touches off so that they do not block the button or
 * list beneath. Layered parts rely on the order of creation, since a later child is drawn over an
 * earlier one. `Shape` supplies most of the layers, and a smaller one laid over a larger leaves a
 * border.
 */
#include "game/kit/displays.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/layout/layout.h"
#include "game/kit/containers.h"

namespace tanwick::game::kit {
namespace {

class Spin final : public Component {
public:
    void Update() override {
        constexpr double kDegreesPerSecond = 18;
        // The angle comes from the clock and not from added steps, so all rays turn in unison,
        // once in 360 / 18 = 20 seconds. After 25 seconds 450 degrees wrap to 90. Wrapping in
        // double, before the value is narrowed, keeps the motion smooth in a long session.
        transform().SetLocalEulerAngles({0, 0, -std::fmod(Time::Real() * kDegreesPerSecond, 360)});
    }
};

Widget<Image> Picture(GameObject& object, Sprite sprite, Color color = {}) {
    auto& image = object.AddComponent<Image>(sprite, color);
    image.SetRaycastTarget(false);
    return Widget(image);
}

void Rule(GameObject& row) {
    // One on either side of the heading takes up the free room, which keeps the text between them.
    Shape(Box(row, "Rule").Height(6).Grow(), theme::kSand);
}

}  // namespace

Widget<Text> Label(GameObject& parent, std::string_view text, const theme::Font& font) {
    const TextStyle style{
        .size = font.size,
        .minSize = theme::kSmallestText,
        .outline = theme::OutlineOf(font),
        .outlineColor = theme::kInk,
    };
    const Widget<> box = Box(parent, "Label");
    // A starting size for a label that is placed freely, which a later `Fill` replaces. A font of
    // size 50 gets a height of 70.
    box.Rect().SetSize({600, font.size * 1.4f});
    return Widget(box->AddComponent<Text>(text, style, font.color));
}

Widget<Text> Heading(GameObject& parent, std::string_view text) {
    const Widget<> row = Row(parent).Named("Heading").Padding({8, 10});
    Rule(row);
    const Widget<Text> label = Label(row, text, theme::kLarge.In(theme::kMutedInk));
    Rule(row);
    return label;
}

Widget<Image> Icon(GameObject& parent, Sprite sprite, float size) {
    const Widget<Image> icon = Picture(Box(parent, "Icon"), sprite).Size(size);
    icon->SetPreserveAspect(true);
    return icon;
}

Widget<Image> IconTile(GameObject& parent, Sprite sprite, float size, const theme::Surface& surface) {
    // `Fill` replaces the icon's default size: a tile of 160 leaves 17.6 on each side and 124.8
    // for the icon.
    return Icon(Box(parent, "Tile").Size(size).Skin(surface), sprite).Fill(size * 0.11f);
}

Widget<Image> Shape(GameObject& parent, Color color, float radius) {
    const Widget<Image> shape = Picture(Box(parent, "Shape").Fill(), "kit/round", color);
    shape->SetCornerSize(radius);
    return shape;
}

Widget<Image> Gloss(GameObject& face, float radius) {
    constexpr float kInset = 7;
    const Widget<Image> gloss = Shape(face, theme::kWhite.WithAlpha(0.3f), radius - kInset).Named("Gloss");
    gloss->SetSprite("kit/gloss");
    // Covers the upper 48 percent of the face, 7 units in from the sides and 6 from the top.
    gloss.Rect().SetAnchors({0, 0.52f}, {1, 1}).SetOffsets({kInset, 0}, {-kInset, 1 - kInset});
    return gloss;
}

Widget<Image> Backdrop(GameObject& parent, Color color) {
    // Adds its image without `Picture`, which would let touches through to what lies behind.
    return Widget(Box(parent, "Backdrop").Fill()->AddComponent<Image>(Sprite(), color));
}

Widget<Image> Shine(GameObject& parent, float size, Color color) {
    const Widget<Image> rays = Icon(parent, "effects/rays", size).Named("Shine").At(Anchor::Center);
    rays->SetColor(color);
    rays.Object().AddComponent<Spin>();
    return rays;
}

Widget<> Marker(GameObject& parent) {
    const Widget<> marker = Box(parent, "Marker").Size(46).At(Anchor::TopRight, {-12, -10});
    Shape(marker, theme::kWhite);
    // Inset by 5, it leaves a white ring around a red dot of 46 - 10 = 36.
    Shape(marker, theme::kRed).Fill(5);
    return marker;
}

BadgeParts Badge(GameObject& parent, std::string_view text, Color color) {
    constexpr float kHeight = 56;
    const Widget<> badge = Box(parent, "Badge").Height(kHeight).AsRow(0, {18, 0});
    // The least width equals the height, so a single digit sits in a circle: with 10 units of text
    // and 36 of padding the badge would be 46 wide, and gets 56. No flexible width keeps a row
    // from stretching it.
    LayoutElement::Of(badge).SetMin(kHorizontal, kHeight).SetFlexible(kHorizontal, 0);
    badge->AddComponent<ContentSizeFitter>(ContentSizeFitter::Fit::Width);
    Shape(badge, theme::kWhite);
    Shape(badge, color).Fill(4);
    return {badge, Label(badge, text, theme::kSmall.In(theme::kWhite))};
}

Widget<> AdsBadge(GameObject& parent) {
    const Widget<> badge = Box(parent, "AdsBadge").Size(72, 56).At(Anchor::TopRight, {-24, 2});
    Shape(badge, theme::Darker(theme::kBlue), 20);
    Shape(badge, theme::kBlue, 18).Fill({3, 3, 3, 7});
    // The blue face is inset by 3 above and 7 below, so its middle lies (7 - 3) / 2 = 2 above the
    // badge's, and the icon is raised to match.
    Icon(badge, "ads", 48).At(Anchor::Center, {0, 2});
    return badge;
}

Widget<Image> StrikeThrough(GameObject& parent, float width, float thickness) {
    return Shape(Box(parent, "Strike").Size(width, thickness).At(Anchor::Center), theme::kRed);
}

void Bar::Show(float fraction, std::string_view text) {
    fill.SetFillAmount(fraction);
    // Leaving out the text clears what the bar said before.
    label.SetText(text);
}

Widget<Bar> ProgressBar(GameObject& parent, Color color, float height) {
    constexpr float kWidth = 360;
    const Widget<> bar = Box(parent, "Bar").Height(height);
    bar.Rect().SetSize(kHorizontal, kWidth);
    LayoutElement::Of(bar).SetPreferred(kHorizontal, kWidth);

    Shape(bar, theme::kTrack).Named("Track");
    // The track shows around the fill by a tenth of the height within 3 to 6: a bar of 20 gets 3,
    // one of 40 gets 4, one of 100 gets 6.
    const Widget<Image> fill = Shape(bar, color).Named("Fill").Fill(std::clamp(height * 0.1f, 3.f, 6.f));
    fill->SetSprite("kit/bar");
    fill->SetFillAmount(0);
    // The clamp needs `theme::kSmallestText` to be no greater than `theme::kLarge.size`.
    const theme::Font font{std::clamp(height * 0.72f, theme::kSmallestText, theme::kLarge.size)};
    // Made last, the text lies over the fill. The inset of -12 makes its rectangle 24 taller than
    // the bar, as the text would otherwise shrink to fit a thin one.
    return Widget(bar->AddComponent<Bar>(*fill, *Label(bar, "", font.Outlined()).Fill({12, -12})));
}

}  // namespace tanwick::game::kit
