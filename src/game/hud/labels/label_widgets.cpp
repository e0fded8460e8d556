/*
 * Builds the graphics that map labels share by stacking kit shapes in a parent, where what is
 * added later is drawn in front.
 */
#include "game/hud/labels/label_widgets.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "game/foundation/settings/resources_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/kit/kit.h"

namespace tanwick::game::labels {
namespace {

constexpr float kRim = 4;

/// Goes by the clock, so that all arrows on the map hop in step.
class Hop final : public Component {
public:
    void Update() override {
        constexpr double kHeight = 10;
        constexpr double kPeriod = 0.7;
        // The absolute value turns each half wave into a hop: height 0 at 0 s, 10 at 0.35 s and 0
        // again at 0.7 s.
        transform().SetLocalPosition({0, kHeight * std::abs(std::sin(Time::Now() * std::numbers::pi / kPeriod)), 0});
    }
};

}  // namespace

Sprite ResourceIcon(std::string_view resource) {
    return Settings<ResourcesSettings>().GetByGuid(resource).icon;
}

kit::Widget<Image> Plate(GameObject& parent, Margins overhang) {
    // Negative margins push the plate past its parent's edges, so an overhang of 8 becomes a
    // margin of -8.
    const Margins margins{-overhang.left, -overhang.top, -overhang.right, -overhang.bottom};
    return kit::Shape(parent, theme::kInk.WithAlpha(0.88f), 44).Named("Plate").Fill(margins);
}

kit::Widget<Image> Disc(GameObject& parent, float size, Color color, Color rim) {
    const auto disc = kit::Box(parent, "Disc").Size(size).At(Anchor::Center);
    // The rim is a full disc behind a smaller one: at size 40 the colour is 40 - 2 * 4 = 32
    // across.
    kit::Shape(disc, rim);
    return kit::Shape(disc, color).Fill(kRim);
}

kit::Widget<Image> Gauge(GameObject& parent, Color color) {
    kit::Shape(parent, theme::kInk).Named("Track");
    const auto fill = kit::Shape(parent, color).Named("Fill").Fill(kRim);
    fill->SetSprite("kit/bar");
    fill->SetFillAmount(0);
    return fill;
}

kit::Widget<> UpArrow(GameObject& parent, float size) {
    const auto arrow = kit::Box(parent, "UpArrow").Size(size);
    // Hop overwrites the local position, so it sits on the icon and the box around it can still be
    // placed.
    kit::Icon(arrow, "icons/arrow_up", size).Object().AddComponent<Hop>();
    return arrow;
}

}  // namespace tanwick::game::labels
