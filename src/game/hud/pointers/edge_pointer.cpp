/*
 * Clamps a target to the margins of the area and shows a pin at that spot, turned away from the
 * centre. Subclasses call AddParts once, since PointAt and Hide use the parts it stores, and then
 * call PointAt as the target moves.
 */
#include "game/hud/pointers/edge_pointer.h"

#include <cmath>

#include "game/kit/kit.h"

namespace tanwick::game {

void EdgePointer::AddParts(Sprite picture) {
    RectOf(*this).Stretch();
    const auto tip = kit::Box(gameObject(), "Arrow").Size(0).Hidden();
    arrow = tip;
    const auto turning = kit::Box(tip, "Turning").Size(0);
    pointerBg = &turning.Rect();
    const auto pin = kit::Icon(turning, "icons/pointer").Named("Pin").Size(125, 160).Pin(Anchor::Bottom);
    icon = &kit::Icon(pin, picture, 66).At(Anchor::Top, {0, -62.5f}).Rect();
    kit::Tappable(pin)->Clicked.Subscribe(this, &EdgePointer::ReturnToMarker);
}

void EdgePointer::PointAt(Vec2 target) {
    const RectTransform& area = RectOf(*this);
    const Vec2 min = area.LocalRect().min + Vec2(offset.left, offset.bottom);
    const Vec2 max = area.LocalRect().max - Vec2(offset.right, offset.top);
    const Vec2 place = glm::clamp(area.ScreenToLocal(target), min, max);
    arrow->SetActive(place.x <= min.x || place.x >= max.x || place.y <= min.y || place.y >= max.y);
    if (!arrow->ActiveSelf()) return;

    arrow->transform().SetLocalPosition({place, 0});
    // At rest the pin points down, away from a centre that is straight above it.
    const Vec2 inward = area.LocalRect().Center() - place;
    // At the middle of the left edge `inward` is (1, 0), so atan2 gives 0 and the angle is -90:
    // the tip turns from down to left. The icon takes the opposite angle to stay upright.
    const float angle = glm::degrees(std::atan2(inward.y, inward.x)) - 90;
    pointerBg->SetLocalEulerAngles({0, 0, angle});
    icon->SetLocalEulerAngles({0, 0, -angle});
}

void EdgePointer::Hide() {
    arrow->SetActive(false);
}

}  // namespace tanwick::game
