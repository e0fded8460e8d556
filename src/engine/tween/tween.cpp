/*
 * Creates tweens and registers them with the runner, which shares one `TweenState` with the
 * handles. Settings, `Restart` and `Kill` therefore just write to that state, and the runner acts
 * on it in its next pass. A sequence is itself a tween whose `Apply` seeks its steps along a
 * common time line. The transform helpers wrap getters and setters into value tweens that have the
 * transform's object as their target. The setters need a handle with a state, while `Restart`,
 * `Kill`, `IsActive` and `Completion` also accept an empty one.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "engine/scene/game_object.h"

namespace tanwick {

Tween::Tween(std::shared_ptr<TweenState> state) : state(state) {
    Global<TweenRunner>().Add(std::move(state));
}

Tween Tween::SetEase(Ease ease) const {
    state->ease = ease;
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    state->ease = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    state->delay = delay.count();
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    state->loops = count;
    state->loopType = type;
    return *this;
}

Tween Tween::SetSpeed(float unitsPerSecond) const {
    state->speed = unitsPerSecond;
    return *this;
}

Tween Tween::SetId(std::string_view id) const {
    state->id = id;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    state->onComplete = std::move(action);
    return *this;
}

Tween Tween::Hold() const {
    state->paused = true;
    // Without this the runner would kill the tween on completion, and `Restart` could not revive
    // it.
    state->keepAfterCompletion = true;
    return *this;
}

void Tween::Restart() const {
    if (!state) return;
    // `begun` stays set, so a second play starts from the value read in the first one and shows it
    // during the delay. A killed tween stays dead.
    state->elapsed = 0;
    state->paused = false;
    state->completed = false;
}

void Tween::Kill() const {
    if (state) state->killed = true;
}

bool Tween::IsActive() const {
    return state && state->IsAlive() && !state->paused && !state->completed;
}

Task<> Tween::Completion() const {
    if (!state || !state->IsAlive() || state->completed) return {};
    // Waiters share one source while it is pending. After a restart the old one is already
    // settled, so a new one is made.
    if (!state->awaited || !state->awaited->IsPending()) state->awaited.emplace();
    return state->awaited->Wait();
}

class Sequence::Timeline final : public TweenState {
public:
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    // The duration starts at 0 and grows with each step. The linear ease keeps progress
    // proportional to time.
    explicit Timeline(Lifeline target) : TweenState(target, 0) { ease = Ease::Linear; }

    ~Timeline() override {
        // The runner leaves completed nested tweens in its list, so they have to be killed here to
        // be dropped.
        for (const Step& step : steps) step.tween->killed = true;
    }

    std::vector<Step> steps;

private:
    float Begin() override { return 0; }

    void Apply(float progress) override {
        // The clamp keeps an ease that leaves 0 to 1 from running past either end of the time
        // line.
        const float time = std::clamp(progress, 0.f, 1.f) * duration;
        // Going back, the later steps are undone first, so that an earlier step on the same value has the last word.
        if (time < shownTime) {
            for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
                // Steps that start after `shownTime` have not been reached, so there is nothing to
                // undo. A step that starts after `time` gets a negative time, which shows its
                // start.
                if (step->start <= shownTime) step->tween->Rewind(time - step->start);
            }
        }
        shownTime = time;
        for (const Step& step : steps) {
            // Asked before each step, because a step's callback may kill the whole sequence.
            if (IsAlive() && step.start <= time) step.tween->Seek(time - step.start);
        }
    }

    float shownTime = 0;
};

Sequence::Sequence(const Owner& target) : Tween(std::make_shared<Timeline>(target.Life())) {}

Sequence& Sequence::Append(const Tween& tween) {
    // The new tween starts where everything so far ends: after 2 s of content, a tween of 1 s
    // starts at 2 and extends the sequence to 3.
    lastStart = state->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    // Stops the runner from advancing the tween by itself; from now on only the time line seeks
    // it.
    tween.state->nested = true;
    static_cast<Timeline&>(*state).steps.push_back({lastStart, tween.state});
    // The length is read once, here, so later changes to the tween's delay, loops or duration
    // would not move what follows.
    state->duration = std::max(state->duration, lastStart + tween.state->TotalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval) {
    // Also moves `lastStart`, so a tween joined after an interval starts together with that
    // interval.
    lastStart = state->duration;
    state->duration += interval.count();
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    // An empty time line has a duration of 0, so the first seek completes it and calls the action.
    // It fires again only after a rewind has cleared `completed`.
    const Tween instant(std::make_shared<Timeline>(state->target));
    return Append(instant.OnComplete(std::move(action)));
}

void KillTweens(const Owner& target, std::string_view id) {
    Global<TweenRunner>().Kill(target.Life(), id);
}

Tween TweenValue(const Owner& target, float from, float to, Seconds duration, std::function<void(float)> onUpdate) {
    return TweenTo(target, [from] { return from; }, std::move(onUpdate), to, duration);
}

namespace {

Tween TweenVector(Transform& transform, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                  Seconds duration) {
    return TweenTo(transform.gameObject(), std::bind_front(get, &transform), std::bind_front(set, &transform), to,
                   duration);
}

/// Plays `pose(rest, progress)` around what `get()` answers when the tween begins.
template <class Get, class Pose>
Tween TweenAround(Transform& transform, Get get, Pose pose, Seconds duration) {
    // Shared by both lambdas: `begin` fills it when the tween starts playing, and the setter reads
    // it at each step.
    const auto rest = std::make_shared<decltype(get())>();
    const auto begin = [rest, get] {
        *rest = get();
        return 0.f;
    };
    return TweenTo(transform.gameObject(), begin, [rest, pose](float t) { pose(*rest, t); }, 1.f, duration);
}

}  // namespace

Tween MoveTo(Transform& transform, Vec3 position, Seconds duration) {
    // The path is in world space, and each step is converted through the parent as it stands then,
    // so a moving parent does not drag the tween along.
    return TweenVector(transform, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween LocalMoveTo(Transform& transform, Vec3 position, Seconds duration) {
    return TweenVector(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween LocalMoveYTo(Transform& transform, float y, Seconds duration) {
    const auto set = [&transform](float value) {
        // Reads the position anew at each step, so changes made to x and z meanwhile survive.
        const Vec3 position = transform.LocalPosition();
        transform.SetLocalPosition({position.x, value, position.z});
    };
    return TweenTo(transform.gameObject(), [&transform] { return transform.LocalPosition().y; }, set, y, duration);
}

Tween ScaleTo(Transform& transform, Vec3 scale, Seconds duration) {
    return TweenVector(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween ScaleTo(Transform& transform, float scale, Seconds duration) {
    return ScaleTo(transform, Vec3(scale), duration);
}

Tween RotateBy(Transform& transform, Vec3 degrees, Seconds duration) {
    const auto pose = [&transform, degrees](Quat rest, float t) {
        // Scales the angles instead of interpolating between two rotations: a turn of 720 degrees
        // stands at 180 at progress 0.25, though its end equals its start.
        transform.SetLocalRotation(rest * FromEuler(degrees * t));
    };
    return TweenAround(transform, [&transform] { return transform.LocalRotation(); }, pose, duration);
}

Tween PunchScale(Transform& transform, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    // Counts half waves, in whole numbers so that the sine ends on 0: 10 a second over 0.5 s give
    // 5.
    const float swings = std::max(std::round(static_cast<float>(vibrato) * duration.count()), 1.f);
    const auto pose = [&transform, punch, swings, elasticity](Vec3 rest, float t) {
        const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
        // Full strength for the first half, then falling evenly to 0: at t = 0.75 it is 0.5.
        const float fading = std::min((1 - t) * 2, 1.f);
        transform.SetLocalScale(rest + punch * (wave < 0 ? wave * elasticity : wave) * fading);
    };
    // Linear, because the default ease would crowd the swings towards the start.
    return TweenAround(
               transform, [&transform] { return transform.LocalScale(); }, pose, duration)
        .SetEase(Ease::Linear);
}

}  // namespace tanwick
