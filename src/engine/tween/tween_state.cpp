/*
 * Advances tweens and turns elapsed time into a value. `Update` adds the frame's delta and calls
 * `Seek`, which begins the tween once its delay is over, finds the loop cycle and position, and
 * passes the eased progress to `Apply`. `Kill` and completion only set flags; the list shrinks at
 * the end of `Update` alone.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"

namespace tanwick {
namespace {

/// Frames of 1/60 s add up to just under a whole second.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

float TweenState::TotalDuration() const {
    // The delay counts once, not per loop: 0.5 s of delay and three loops of 2 s make 6.5 s.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    if (!IsAlive() || (!begun && time < delay)) return;
    if (!std::exchange(begun, true)) {
        const float distance = Begin();
        // Has to come before the end test, which depends on the duration.
        if (speed > 0) duration = distance / speed;
    }

    const bool atEnd = time + kTimeTolerance >= TotalDuration() || duration <= 0;
    if (atEnd && completed) return;
    const float cycles = atEnd ? static_cast<float>(std::max(loops, 1)) : std::max(time - delay, 0.f) / duration;
    // At the end the last cycle is shown at 1, not the next one at 0: three loops give `cycles` 3,
    // cycle 2 and t = 1.
    const int cycleNow = FloorToInt(cycles) - (atEnd ? 1 : 0);
    const auto show = [this](int inCycle, float t) {
        Apply(Eased(loopType == LoopType::Yoyo && inCycle % 2 == 1 ? 1 - t : t));
    };
    // The cycle that was left is played to its end first, so that a sequence misses none of its callbacks.
    if (cycleNow > cycle) show(cycle, 1);
    cycle = cycleNow;
    if (IsAlive()) show(cycle, cycles - static_cast<float>(cycle));

    // Set before the callback, so that a `Restart` made inside it is not overwritten.
    completed = atEnd;
    if (atEnd && IsAlive() && onComplete) onComplete();
}

void TweenState::Rewind(float time) {
    if (!IsAlive() || !begun || time >= TotalDuration()) return;
    completed = false;
    // A tween without length only becomes ready to complete again; seeking it here would call its
    // callback while going back.
    if (duration > 0) Seek(time);
}

float TweenState::Eased(float t) const {
    if (t >= 1) return 1;
    const auto* curve = std::get_if<Curve>(&ease);
    return curve ? curve->Evaluate(t) : Evaluate(std::get<Ease>(ease), t);
}

void TweenRunner::Update() {
    const float delta = Time::Delta();
    // By index: a callback may start more tweens, which play from the next frame on.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (!tween.nested && !tween.paused && !tween.completed) {
            try {
                tween.Seek(tween.elapsed += delta);
            } catch (...) {
                Log::Exception(std::current_exception());
                tween.killed = true;
            }
        }
        if (tween.completed && !tween.nested && !tween.keepAfterCompletion) tween.killed = true;
        if (tween.awaited && (tween.completed || !tween.IsAlive())) tween.awaited->SetResult();
    }
    std::erase_if(tweens, [](const auto& tween) {
        // A tween killed after its turn, while awaited, stays for one more pass, which settles the
        // wait.
        return !tween->IsAlive() && !(tween->awaited && tween->awaited->IsPending());
    });
}

void TweenRunner::Kill(Lifeline target, std::string_view id) {
    for (const auto& tween : tweens) {
        // Only marks the tween, since a callback may call this during `Update`, where erasing
        // would shift the indices.
        if (tween->target == target && (id.empty() || tween->id == id)) tween->killed = true;
    }
}

}  // namespace tanwick
