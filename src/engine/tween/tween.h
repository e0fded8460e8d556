#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/tween/tween_state.h"

namespace tanwick {

class Transform;

/// A value that changes over game time. It plays from the next tween pass on, whether or not the handle is kept,
/// takes its start value then, ends exactly on its end value, and dies with its target. The ease is out-quad.
/// `co_await` it to go on in the tween pass in which it is found complete or killed.
class Tween {
public:
    static constexpr int kForever = -1;

    /// No tween: it is not active, and awaiting it does not wait.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state);

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Replaces the duration by the distance over `unitsPerSecond`. Not within a sequence.
    Tween SetSpeed(float unitsPerSecond) const;
    /// Names it for `KillTweens`; `id` must be a literal.
    Tween SetId(std::string_view id) const;
    /// Not called when it is killed.
    Tween OnComplete(std::function<void()> action) const;
    /// Prepares it for `Restart`: it does not play yet, and is kept when it completes.
    Tween Hold() const;

    void Restart() const;
    /// Leaves the value where it is.
    void Kill() const;
    /// True while it is playing or waiting out its delay.
    bool IsActive() const;

    /// For a wait with a token, or among others: `co_await tween.Completion().CancelOn(token)`.
    Task<> Completion() const;
    auto operator co_await() const { return Completion().operator co_await(); }

private:
    friend class Sequence;

    std::shared_ptr<TweenState> state;
};

/// Tweens and callbacks on one time line, played as one linear tween. Give each tween its settings before adding it.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& target);

    /// After all that was added before.
    Sequence& Append(const Tween& tween);
    /// Together with the tween appended last.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(Seconds interval);
    Sequence& AppendCallback(std::function<void()> action);

private:
    class Timeline;

    float lastStart = 0;
};

/// Kills the tweens of a target, or only those with `id`. A transform's tweens have its object as their target.
void KillTweens(const Owner& target, std::string_view id = {});

namespace detail {

template <class T>
float Distance(const T& from, const T& to) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::abs(to - from);
    } else if constexpr (std::is_same_v<T, Color>) {
        return Distance(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a));
    } else {
        float squares = 0;
        for (int i = 0; i < T::length(); ++i) squares += (to[i] - from[i]) * (to[i] - from[i]);
        return std::sqrt(squares);
    }
}

template <class T, class Get, class Set>
class ValueTween final : public TweenState {
public:
    ValueTween(const Owner& target, Get get, Set set, T to, Seconds duration)
        : TweenState(target.Life(), duration.count()), get(std::move(get)), set(std::move(set)), from(to), to(to) {}

private:
    float Begin() override { return Distance(from = get(), to); }
    void Apply(float progress) override { set(progress == 1 ? to : Lerp(from, to, progress)); }

    Get get;
    Set set;
    T from;
    T to;
};

}  // namespace detail

/// Tweens a float, vector or colour from what `get()` answers to `to`, through `set(value)`.
template <class T, class Get, class Set>
Tween TweenTo(const Owner& target, Get get, Set set, T to, Seconds duration) {
    return Tween(
        std::make_shared<detail::ValueTween<T, Get, Set>>(target, std::move(get), std::move(set), to, duration));
}

Tween TweenValue(const Owner& target, float from, float to, Seconds duration, std::function<void(float)> onUpdate);

Tween MoveTo(Transform& transform, Vec3 position, Seconds duration);
Tween LocalMoveTo(Transform& transform, Vec3 position, Seconds duration);
/// Leaves x and z to others.
Tween LocalMoveYTo(Transform& transform, float y, Seconds duration);
Tween ScaleTo(Transform& transform, Vec3 scale, Seconds duration);
Tween ScaleTo(Transform& transform, float scale, Seconds duration);
/// Turns by local Euler angles, the whole way also beyond 360 degrees.
Tween RotateBy(Transform& transform, Vec3 degrees, Seconds duration);
/// Swings the scale out by `punch` and back, `vibrato` times a second and at least once.
/// `elasticity` from 0 to 1 is how far each swing passes the rest scale on its way back.
Tween PunchScale(Transform& transform, Vec3 punch, Seconds duration, int vibrato = 10, float elasticity = 1);

}  // namespace tanwick
