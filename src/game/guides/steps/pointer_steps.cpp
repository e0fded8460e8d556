/*
 * These guide steps put a hand on the screen or move the camera. Each calls Complete within its
 * own Start, so a hand goes on showing after its step is complete, until Revert removes it. A
 * sliding hand is driven by an endless tween, a placed one by its options.
 */
#include "game/guides/steps/pointer_steps.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/map/camera/drag_camera.h"

namespace tanwick::game {

ConnectHand::ConnectHand(Template<GuideHand> handTemplate, GameObject& parent, ScreenAnchor from, ScreenAnchor to,
                         Seconds duration, Ease ease)
    : handTemplate(std::move(handTemplate)),
      parent(parent),
      from(std::move(from)),
      to(std::move(to)),
      duration(duration),
      ease(ease) {}

void ConnectHand::Start() {
    hand = Instantiate(handTemplate, parent);
    tween = TweenValue(*hand, 0, 1, duration, [this](float progress) { Slide(progress); })
                .SetEase(ease)
                .SetLoops(Tween::kForever);
    // Puts the hand on its route at once, not at the tween's first update.
    Slide(0);
    Complete();
}

void ConnectHand::Revert() {
    // The tween's callback dereferences the hand, so it has to stop before the hand goes.
    tween.Kill();
    if (hand) hand->Remove();
}

void ConnectHand::Slide(float progress) const {
    hand->PlaceOnRoute({from(), to()}, progress);
}

void InstantiateObject::Start() {
    pointer = pointerTemplate(AddRect(Scenes().Root(), "Pointer", false).gameObject());
    if (options) ApplyOptions();
    pointer->gameObject().SetActive(true);
    Complete();
}

void InstantiateObject::Revert() {
    if (pointer) pointer->Remove();
}

void InstantiateObject::ApplyOptions() {
    Transform& placement = pointer->transform();
    // The turn is added to the template's own rotation, whereas the scale below replaces the
    // template's.
    placement.SetLocalRotation(placement.LocalRotation() * FromEuler({0, 0, options->zRotation}));
    pointer->transform().SetLocalScale({1, options->isFlipped ? -1 : 1, 1});
    if (options->parent) pointer->gameObject().SetParent(*options->parent);
    if (options->updatePositionEveryFrame) pointer->Following.Subscribe(this, &InstantiateObject::UpdatePosition);
    UpdatePosition();
}

void InstantiateObject::UpdatePosition() const {
    const Vec3 position = pointer->transform().Position();
    // With x = 5 and an anchor at (2, 3) the hand goes to (5, 3). Without an anchor, a missing
    // coordinate keeps its present value.
    const Vec2 point = options->xy ? options->xy() : Vec2(position);
    pointer->transform().SetPosition({options->x.value_or(point.x), options->y.value_or(point.y), position.z});
}

void MoveCameraStep::Start() {
    dragCamera.MoveCameraToHex(hexPosition, 0.7s);
    Complete();
}

}  // namespace tanwick::game
