/*
 * Each Fly call spawns a batch of icons at the stored start point. Every icon then runs its own
 * tween chain: a staggered wait, a decelerating scatter away from the target while it grows, and
 * an accelerating flight to the target while it shrinks. Fly reads the sprite and both points from
 * the fields, so they must be set before it is called.
 */
#include "game/hud/fly/fly_resource.h"

#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/kit/displays.h"

namespace tanwick::game {
namespace {

constexpr int kCoinsCount = 7;
constexpr Seconds kCoinDelay{0.07f};
constexpr Seconds kCoinDelayRandom{0.02f};
constexpr float kIconSize = 76;

constexpr float kFromScale = 0.5f;
constexpr float kScatterScale = 1.5f;
constexpr float kEndScale = 1;
constexpr Seconds kScatterDuration{0.35f};
constexpr Seconds kFlyDuration{0.35f};
constexpr Ease kScatterEase = Ease::OutQuad;
constexpr Ease kFlyEase = Ease::InQuad;

// In screen pixels.
constexpr float kScatterReverseDirectionSize = 70;
constexpr float kScatterPerpendicularSize = 120;

/// Somewhere behind the start, as seen from the target, and to either side.
Vec3 ScatterPoint(Vec3 from, Vec3 to) {
    const Vec3 way = from - to;
    const float distance = std::hypot(way.x, way.y, way.z);
    // When start and target coincide the direction becomes zero, which avoids a division by zero
    // and makes the scatter point the start itself.
    const Vec3 back = distance < 0.00001f ? Vec3(0) : way / distance;
    // A quarter turn of the direction in the screen plane: back (0, 1) gives side (-1, 0).
    const Vec3 side{-back.y, back.x, 0};
    const float backwards = kScatterReverseDirectionSize * Random::Shared().Value();
    const float sideways = kScatterPerpendicularSize * (1 - 2 * Random::Shared().Value());
    return from + back * backwards + side * sideways;
}

}  // namespace

void FlyResourceBehaviour::Fly(const Options& options) {
    const int count = options.count.value_or(kCoinsCount);
    for (int i = 0; i < count; ++i) {
        // The random part stays below the 0.07 s step, so icons start in index order. Since all of
        // them fly equally long, the last index also lands last and can carry onComplete.
        const Seconds delay = kCoinDelay * i + kCoinDelayRandom * Random::Shared().Value();
        FlyCoin(fromPos, toPos, delay, i == count - 1 ? options.onComplete : nullptr);
    }
    onFlyStarted.Raise();
}

void FlyResourceBehaviour::FlyCoin(Vec3 from, Vec3 to, Seconds delay, std::function<void()> onComplete) {
    GameObject& icon = kit::Icon(gameObject(), iconToShow, kIconSize);
    Transform& place = icon.transform();
    place.SetPosition(from);
    place.SetLocalScale(kFromScale);

    Sequence(gameObject())
        .AppendInterval(delay)
        .Append(MoveTo(place, ScatterPoint(from, to), kScatterDuration).SetEase(kScatterEase))
        .Join(ScaleTo(place, kScatterScale, kScatterDuration).SetEase(kScatterEase))
        .Append(MoveTo(place, to, kFlyDuration).SetEase(kFlyEase))
        .Join(ScaleTo(place, kEndScale, kFlyDuration).SetEase(kFlyEase))
        .OnComplete([&icon, onComplete = std::move(onComplete)] {
            icon.Destroy();
            if (onComplete) onComplete();
        });
}

}  // namespace tanwick::game
