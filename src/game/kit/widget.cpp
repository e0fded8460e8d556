/*
 * Carries out the calls of the `Widget` handle on an object's rectangle, layout element, line
 * group or skin. Sizes go to both the rectangle and the layout element, while free placement first
 * takes the object out of its group. Padding and the alignment of children edit an existing group,
 * so a row or column has to be arranged before them.
 */
#include "game/kit/widget.h"

#include <cmath>

#include "engine/ui/layout/layout_group.h"
#include "game/kit/containers.h"
#include "game/kit/displays.h"

namespace tanwick::game::kit::detail {
namespace {

/// The layers of a surface. The lip and the shadow hang outside the rectangle, so that a padding looks even.
class SurfaceView final : public Component {
public:
    static SurfaceView& Build(GameObject& object) {
        // `Fill` also takes the skin out of the layout, so a row or column does not line it up
        // with the content.
        const Widget<> skin = Box(object, "Skin").Fill();
        skin->SetSiblingIndex(0);
        auto& view = object.AddComponent<SurfaceView>();
        view.shadow = Shape(skin, theme::kShadow).Named("Shadow");
        view.shadow->SetSprite("kit/shadow");
        view.lip = Shape(skin, theme::kClear).Named("Lip");
        view.face = Shape(skin, theme::kClear).Named("Face");
        view.face->SetRaycastTarget(true);
        return view;
    }

    // Sets everything that varies between surfaces, so a view can change from any surface to
    // another. Negative margins reach outside the rectangle: for a lip of 16 the shadow's bottom
    // margin is -39 - 16 = -55, and the lip itself moves down by 16 without changing its height.
    void Show(const theme::Surface& surface) {
        constexpr float kBlur = 30;
        shadow->gameObject().SetActive(surface.castsShadow);
        shadow->SetCornerSize(surface.radius + kBlur);
        RectOf(*shadow).Stretch({-kBlur, -kBlur / 2, -kBlur, -kBlur * 1.3f - surface.lipHeight});

        lip->gameObject().SetActive(surface.lipHeight > 0);
        lip->SetColor(surface.lip);
        lip->SetCornerSize(surface.radius);
        RectOf(*lip).Stretch({0, surface.lipHeight, 0, -surface.lipHeight});

        face->SetColor(surface.face);
        face->SetCornerSize(surface.radius);
    }

private:
    Ref<Image> shadow;
    Ref<Image> lip;
    Ref<Image> face;
};

// Edits a copy and hands it back whole, so the settings that `change` leaves alone are kept.
template <class Change>
void ChangeLayout(GameObject& object, const Change& change) {
    auto& group = object.RequireComponent<LineGroup>();
    LineLayout layout = group.Layout();
    change(layout);
    group.SetLayout(layout);
}

// Counts the nine alignments row by row from the top left, an order `TextAlign` has to share: (0,
// 1) gives 0, the centre gives 4 and (1, 0) gives 8. Anchors in between snap to the nearest.
TextAlign AlignmentAt(Vec2 anchor) {
    const long column = std::lround(anchor.x * 2);
    const long row = 2 - std::lround(anchor.y * 2);
    return static_cast<TextAlign>(row * 3 + column);
}

}  // namespace

void FixSize(GameObject& object, Axis axis, float size) {
    RectOf(object).SetSize(axis, size);
    LayoutElement::Of(object).SetFixed(axis, size);
}

// The parent has to be a column already when this is called, or the share is taken along the
// width. With minimum and preferred size at 0 only the shares count: 1 and 2 split a room of 300
// into 100 and 200.
void Grow(GameObject& object, float share) {
    const Axis axis = object.Parent()->GetComponent<VerticalGroup>() ? kVertical : kHorizontal;
    LayoutElement::Of(object).SetMin(axis, 0).SetPreferred(axis, 0).SetFlexible(axis, share);
}

void FitContent(GameObject& object, bool alsoWidth) {
    using Fit = ContentSizeFitter::Fit;
    object.AddComponent<ContentSizeFitter>(alsoWidth ? Fit::Both : Fit::Height);
}

RectTransform& Release(GameObject& object) {
    LayoutElement::Of(object).SetIgnored();
    return RectOf(object);
}

void Arrange(GameObject& object, Axis direction, float spacing, Margins padding) {
    const LineLayout layout{
        .spacing = spacing,
        .padding = padding,
        .controlWidth = true,
        .controlHeight = true,
        .expandWidth = direction == kVertical,
    };
    if (direction == kVertical) {
        object.AddComponent<VerticalGroup>(layout);
    } else {
        object.AddComponent<HorizontalGroup>(layout);
    }
}

void Pad(GameObject& object, Margins padding) {
    ChangeLayout(object, [&](LineLayout& layout) { layout.padding = padding; });
}

void Align(GameObject& object, Vec2 alignment) {
    // Text is looked for first, so an object without it needs a row or column.
    if (auto* text = object.GetComponent<Text>()) {
        text->SetAlignment(AlignmentAt(alignment));
    } else {
        ChangeLayout(object, [&](LineLayout& layout) { layout.alignment = alignment; });
    }
}

void Wrap(GameObject& object) {
    object.RequireComponent<Text>().SetWrap(true);
}

void Skin(GameObject& object, const theme::Surface& surface) {
    auto* view = object.GetComponent<SurfaceView>();
    (view ? *view : SurfaceView::Build(object)).Show(surface);
}

}  // namespace tanwick::game::kit::detail
