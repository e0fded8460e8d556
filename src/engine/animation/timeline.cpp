/*
 * Steps through the timeline by game time, running clips before markers in each frame.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace tanwick {

void TimelinePlayer::Play() {
    time = 0s;
    playing = true;
}

void TimelinePlayer::Update() {
    if (!playing) return;
    const Seconds from = std::exchange(time, time + Seconds(Time::Delta()));
    const auto passes = [&](Seconds moment) { return from <= moment && moment < time; };

    for (const Timeline::Track& track : timeline.tracks) {
        for (const Timeline::Clip& clip : track.clips) {
            // A clip is skipped until time is past its start, so OnPlay comes before its first
            // ProcessFrame.
            if (time <= clip.start || from > clip.start + clip.duration) continue;
            if (passes(clip.start)) clip.behaviour->OnPlay(clip.duration);
            // Time before the clip's start is left out: a frame from 0.9 to 1.1 gives a clip
            // starting at 1 only 0.1.
            clip.behaviour->ProcessFrame((time - std::max(from, clip.start)).count(), track.binding.Get());
        }
    }
    for (const Timeline::Marker& marker : timeline.markers) {
        if (passes(marker.time)) marker.action();
    }
    if (time <= timeline.duration) return;
    playing = false;
    Stopped.Raise();
}

}  // namespace tanwick
