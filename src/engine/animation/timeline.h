#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace tanwick {

/// What one clip of a timeline does while it plays.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;
    virtual void OnPlay(Seconds clipDuration) = 0;
    /// In every frame that touches the clip; the deltas add up to its duration or more. `bound` may be null.
    virtual void ProcessFrame(float delta, GameObject* bound) = 0;
};

/// Clips on named tracks, and things to do at given moments.
struct Timeline {
    struct Clip {
        Seconds start;
        Seconds duration;
        std::unique_ptr<TimelineBehaviour> behaviour;
    };

    struct Track {
        std::string streamName;
        std::vector<Clip> clips;
        /// The object that the clips act on.
        Ref<GameObject> binding;
    };

    struct Marker {
        Seconds time;
        std::function<void()> action;
    };

    Seconds duration;
    std::vector<Track> tracks;
    std::vector<Marker> markers;
};

/// Plays a timeline once, in game time.
class TimelinePlayer final : public Component {
public:
    explicit TimelinePlayer(Timeline timeline) : timeline(std::move(timeline)) {}

    std::vector<Timeline::Track>& Outputs() { return timeline.tracks; }
    void Play();
    bool IsPlaying() const { return playing; }

    Event<> Stopped;

private:
    void Update() override;

    Timeline timeline;
    Seconds time{0};
    bool playing = false;
};

}  // namespace tanwick
