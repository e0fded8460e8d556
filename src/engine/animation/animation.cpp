/*
 * Advances clips by game time as a position from 0 to 1, poses their tracks and fires the events
 * passed in each frame. Clips are held by pointer, so they must outlive their playing.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace tanwick {

Clip& Clip::Track(Curve curve, std::function<void(float)> set) {
    tracks.emplace_back(std::move(curve), std::move(set));
    return *this;
}

Clip& Clip::At(float time, std::function<void()> action) {
    events.emplace_back(time, std::move(action));
    return *this;
}

Clip& Clip::Looping() {
    looping = true;
    return *this;
}

void ClipPlayer::Update() {
    if (!playing) return;
    const Clip& clip = *playing;
    const float from = position;
    // A clip without a duration jumps straight to its end.
    const float to = clip.duration > 0s ? from + Time::Delta() / clip.duration.count() : 1;
    const bool ended = to >= 1;
    position = clip.looping ? to - std::floor(to) : std::min(to, 1.f);
    // Halting comes before the events, so that a clip started by one of them is not stopped here.
    if (ended && !clip.looping) Halt();
    clip.Pose(position);

    const int thisPlay = playCount;
    for (const auto& [time, action] : clip.events) {
        // An event at exactly `to` waits for the next frame unless the clip has ended. A loop
        // going from 0.9 to 1.1 lands on 0.1 and fires events from 0.9 up and those below 0.1.
        const bool passed = ended ? time >= from || (clip.looping && time < position) : time >= from && time < to;
        if (passed && thisPlay == playCount) action();
    }
}

void ClipPlayer::Play(const Clip& clip) {
    playing = &clip;
    position = 0;
    ++playCount;
    clip.Pose(0);
}

void Clip::Pose(float time) const {
    for (const auto& [curve, set] : tracks) set(curve.Evaluate(time));
}

void Animation::Stop() {
    Halt();
    clip.Pose(0);
}

void Animation::OnEnable() {
    if (begins == Begins::OnEnable) Play();
}

void Animation::OnDisable() {
    if (IsPlaying()) Stop();
}

bool Animator::GetBool(std::string_view name) const {
    if (name != parameter) throw std::logic_error(fmt::format("The animator has no parameter \"{}\"", name));
    return value;
}

void Animator::SetBool(std::string_view name, bool newValue) {
    if (GetBool(name) == newValue) return;
    value = newValue;
    Play(value ? whenTrue : whenFalse);
}

void Animator::Awake() {
    // A flag set before this point has already started a clip, which must not be overwritten.
    if (!IsPlaying()) whenFalse.Pose(1);
}

}  // namespace tanwick
