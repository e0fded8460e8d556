#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "game/foundation/prefs/pref.h"

namespace tanwick::game {

/// A countdown that runs on while the game is closed, since its end time is saved. It reports once a real second
/// for as long as it and its host exist.
class AlarmOfflineClock final : public Owner {
public:
    AlarmOfflineClock(std::string key, const Owner& host);

    int SecondsLeft() const;
    /// True also for a saved countdown whose end has passed unnoticed.
    bool IsLaunched() const { return isLaunched; }

    /// Continues a launched countdown, or else begins one of `duration` seconds. The first report comes at once.
    void Start(int duration);
    void Relaunch(int duration);
    /// Ends the countdown without completing it.
    void Stop();

    template <class Subscriber, class Handler>
    void AddUpdateListener(Subscriber* owner, Handler handler) {
        UpdateEvent.Subscribe(owner, std::move(handler));
    }
    void RemoveUpdateListener(const Owner* owner) { UpdateEvent.Unsubscribe(owner); }
    template <class Subscriber, class Handler>
    void AddCompleteListener(Subscriber* owner, Handler handler) {
        CompleteEvent.Subscribe(owner, std::move(handler));
    }
    void RemoveCompleteListener(const Owner* owner) { CompleteEvent.Unsubscribe(owner); }

    Event<int> UpdateEvent;  ///< Carries the seconds left.
    Event<AlarmOfflineClock&> CompleteEvent;

private:
    Task<> CountDown();

    StringPref endTime;
    Lifeline host;
    std::int64_t unixTargetSeconds;
    bool isLaunched;
    CancellationSource routine;
};

}  // namespace tanwick::game
