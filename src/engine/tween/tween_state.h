#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/async/task.h"
#include "engine/tween/ease.h"

namespace tanwick {

enum class LoopType {
    Restart,
    /// Every second cycle runs backwards.
    Yoyo,
};

/// What the handles of one tween share: its settings, and how far it has played.
class TweenState {
public:
    TweenState(Lifeline target, float duration) : target(target), duration(duration) {}
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    bool IsAlive() const { return !killed && target.Alive(); }
    /// With the delay and all loops; infinite for an endless tween.
    float TotalDuration() const;

    /// Shows the tween as it is `time` seconds after it was started. The first call past the delay takes the start
    /// value, and the call that reaches the end completes it.
    void Seek(float time);
    /// Goes back to `time`, so that playing on from there completes the tween once more.
    void Rewind(float time);

    Lifeline target;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::variant<Ease, Curve> ease = Ease::OutQuad;
    /// Above zero: the duration is the distance over this.
    float speed = 0;
    std::string_view id;
    std::function<void()> onComplete;
    std::optional<CompletionSource<>> awaited;

    float elapsed = 0;
    bool paused = false;
    bool keepAfterCompletion = false;
    bool completed = false;
    bool killed = false;
    /// A sequence plays it, not the runner.
    bool nested = false;

protected:
    /// Takes the start value, and answers the distance to the end value.
    virtual float Begin() = 0;
    virtual void Apply(float progress) = 0;

private:
    float Eased(float t) const;

    bool begun = false;
    int cycle = 0;
};

/// Plays all tweens, in the order of their creation. Reached with `Global`.
class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }
    void Update();
    void Kill(Lifeline target, std::string_view id);

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace tanwick
