#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace tanwick {

/// An authored movement, made in a template: `Clip(0.4s).Track({{0, 1}, {0.5f, 1.2f}, {1, 1}}, setScale).At(1, done)`.
/// Times within it run from 0 to 1.
class Clip {
public:
    explicit Clip(Seconds duration = {}) : duration(duration) {}

    /// Hands the curve's value to `set` in every frame.
    Clip& Track(Curve curve, std::function<void(float)> set);
    /// Calls `action` when playing passes `time`.
    Clip& At(float time, std::function<void()> action);
    Clip& Looping();

    /// Applies the tracks as they are at `time`.
    void Pose(float time) const;

private:
    friend class ClipPlayer;

    Seconds duration;
    bool looping = false;
    std::vector<std::pair<Curve, std::function<void(float)>>> tracks;
    std::vector<std::pair<float, std::function<void()>>> events;
};

/// What `Animation` and `Animator` share: it plays one clip at a time, in game time, while it is enabled.
class ClipPlayer : public Component {
public:
    bool IsPlaying() const { return playing != nullptr; }
    void Update() override;

protected:
    /// Shows the first pose at once.
    void Play(const Clip& clip);
    void Halt() { playing = nullptr; }

private:
    const Clip* playing = nullptr;
    float position = 0;
    /// Tells the events of a frame that one of them has started another clip.
    int playCount = 0;
};

/// Plays one clip when told to, or whenever it is enabled.
class Animation final : public ClipPlayer {
public:
    enum class Begins { OnRequest, OnEnable };

    explicit Animation(Clip clip, Begins begins = Begins::OnRequest) : clip(std::move(clip)), begins(begins) {}

    /// From the beginning, also when it is playing.
    void Play() { ClipPlayer::Play(clip); }
    /// Returns to the first pose.
    void Stop();

private:
    void OnEnable() override;
    void OnDisable() override;

    Clip clip;
    Begins begins;
};

/// Follows a named flag with one clip for each of its values; a clip that has ended holds its last pose.
/// Until the flag is first set, it rests in the last pose of `whenFalse`.
class Animator final : public ClipPlayer {
public:
    Animator(std::string parameter, Clip whenTrue, Clip whenFalse)
        : parameter(std::move(parameter)), whenTrue(std::move(whenTrue)), whenFalse(std::move(whenFalse)) {}

    bool GetBool(std::string_view name) const;
    /// Starts the other clip when the value changes. Throws for a name that is not the animator's.
    void SetBool(std::string_view name, bool newValue);

private:
    void Awake() override;

    std::string parameter;
    Clip whenTrue;
    Clip whenFalse;
    bool value = false;
};

}  // namespace tanwick
