/*
 * Builds the animated hands that show a tap, a drag or a zoom, and moves the drag hand along its
 * route. The builders put pictures under the given object and attach endless tweens or a
 * `SwapSpriteOnDelay`, so the motion needs no further calls. Only the drag hand has to be driven
 * from outside, through `PlaceOnRoute`.
 */
#include "game/guides/canvas/guide_hand.h"

#include <cstddef>

#include "engine/async/waits.h"
#include "engine/host/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace tanwick::game {
namespace {

constexpr float kHandSize = 200;
constexpr float kZoomHandSize = 280;
constexpr float kRingSize = 150;
// Counts both ends, so the dots divide the route into eight equal parts.
constexpr int kRouteDots = 9;
/// Where the pressing finger ends in its picture.
constexpr Vec2 kFingertip{48.f / 128, 1 - 16.f / 128};
// One beat shows one of the two tap sprites, so a whole tap takes two beats, 0.9 s.
constexpr Seconds kTapBeat = 0.45s;

/// Takes no touches, or the hand would shield what it points at.
Image& AddPicture(GameObject& parent, Sprite sprite, float size, Vec2 pivot = Anchor::Center) {
    RectTransform& rect = AddRect(parent, "Picture").SetPivot(pivot).SetSize(Vec2(size));
    auto& image = rect.gameObject().AddComponent<Image>(sprite);
    image.SetRaycastTarget(false);
    return image;
}

/// A ring that spreads from the point, once for each tap of the hand.
void AddRipple(GameObject& object) {
    Image& ring = AddPicture(object, "hands/ring", kRingSize);
    // Lasts two beats, to keep step with the sprite swap in `BuildTap`.
    TweenValue(ring, 0, 1, 2 * kTapBeat, [&ring](float spread) {
        // Grows from 0.3 to 1.2 of its size while fading out. Halfway, at 0.5, the scale is 0.75
        // and the alpha is 0.75 as well.
        ring.transform().SetLocalScale(0.3f + 0.9f * spread);
        ring.SetColor(theme::kWhite.WithAlpha(1 - spread * spread));
    }).SetLoops(Tween::kForever);
}

}  // namespace

GuideHand& GuideHand::BuildTap(GameObject& object) {
    object.SetName("TapHand");
    AddRipple(object);
    Image& hand = AddPicture(object, "hands/hand_down", kHandSize, kFingertip);
    // The pivot is the fingertip, so turning and scaling the hand leaves the tip on the point to
    // be touched.
    hand.transform().SetLocalEulerAngles({0, 0, 20});
    object.AddComponent<SwapSpriteOnDelay>(hand, std::vector<Sprite>{"hands/hand_down", "hands/hand_up"}, kTapBeat);
    TweenValue(hand, 0.92f, 1.06f, kTapBeat, [&hand](float scale) { hand.transform().SetLocalScale(scale); })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    return object.AddComponent<GuideHand>(Gesture::Tap);
}

GuideHand& GuideHand::BuildDrag(GameObject& object) {
    object.SetName("DragHand");
    auto& made = object.AddComponent<GuideHand>(Gesture::Drag);
    for (int dot = 0; dot < kRouteDots; ++dot) {
        // The two ends are drawn as large rings and the seven dots between them small.
        const bool isEnd = dot == 0 || dot == kRouteDots - 1;
        made.routeDots.emplace_back(
            AddPicture(object, isEnd ? "hands/ring" : "hands/dot", isEnd ? 120 : 26).gameObject());
    }
    AddPicture(object, "hands/hand_down", kHandSize, kFingertip).transform().SetLocalEulerAngles({0, 0, 20});
    return made;
}

GuideHand& GuideHand::BuildZoom(GameObject& object) {
    object.SetName("ZoomHand");
    if (ZoomsByWheel()) {
        Transform& mouse = AddPicture(object, "hands/mouse_wheel", kZoomHandSize).transform();
        ScaleTo(mouse, 1.12f, 0.6s).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    } else {
        Image& hand = AddPicture(object, "hands/pinch_closed", kZoomHandSize);
        // Each sprite shows for 0.45 s and the open pinch for 0.35 s more, which makes a cycle of
        // 1.25 s.
        object.AddComponent<SwapSpriteOnDelay>(hand, std::vector<Sprite>{"hands/pinch_closed", "hands/pinch_open"},
                                               0.45s, 0.35s);
    }
    return object.AddComponent<GuideHand>(Gesture::Zoom);
}

void GuideHand::PlaceOnRoute(Route value, float progress) {
    route = value;
    const auto pointAt = [value](float share) { return Vec3(value.from + (value.to - value.from) * share, 0); };
    // The hand moves before the dots: they are its children and would be carried along if they
    // were placed first.
    transform().SetPosition(pointAt(progress));
    for (std::size_t dot = 0; dot < routeDots.size(); ++dot) {
        // Spreads the dots evenly whatever the progress: the dot at index 2 sits at 2 / 8, a
        // quarter of the way.
        routeDots[dot]->transform().SetPosition(pointAt(static_cast<float>(dot) / (kRouteDots - 1)));
    }
}

void GuideHand::Remove() {
    gameObject().SetActive(false);
    gameObject().Destroy();
}

Task<> SwapSpriteOnDelay::Swap() {
    // With no sprites the routine ends at once. An endless loop would have nothing to wait for
    // when `delayForEndFrame` is zero.
    while (!sprites.empty()) {
        for (const Sprite sprite : sprites) {
            image.SetSprite(sprite);
            co_await Delay(delay);
        }
        if (delayForEndFrame > 0s) co_await Delay(delayForEndFrame);
    }
}

}  // namespace tanwick::game
