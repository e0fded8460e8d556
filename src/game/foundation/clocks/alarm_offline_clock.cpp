#include "game/foundation/clocks/alarm_offline_clock.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/number_text.h"
#include "engine/core/numbers.h"
#include "game/foundation/prefs/saved_record.h"

namespace tanwick::game {
namespace {

constexpr std::int64_t kNoCountdown = -1;

std::int64_t ReadEndTime(const StringPref& pref) {
    if (!pref.IsSet()) return kNoCountdown;
    const auto seconds = ParseInt64(pref.Value());
    if (seconds) return *seconds;
    LogDamagedSave(pref.Key(), "expected a time in seconds");
    pref.Delete();
    return kNoCountdown;
}

}  // namespace

AlarmOfflineClock::AlarmOfflineClock(std::string key, const Owner& host)
    : endTime(std::move(key)),
      host(host.Life()),
      unixTargetSeconds(ReadEndTime(endTime)),
      isLaunched(unixTargetSeconds > 0) {}

int AlarmOfflineClock::SecondsLeft() const {
    const std::int64_t now = Time::UtcSeconds();
    return Saturate(std::max(unixTargetSeconds, now) - now);
}

void AlarmOfflineClock::Start(int duration) {
    // An end further away than the whole duration was stored before the clock was set back.
    if (isLaunched && unixTargetSeconds - Time::UtcSeconds() > duration) isLaunched = false;
    if (!isLaunched) {
        unixTargetSeconds = Time::UtcSeconds() + duration;
        endTime.SetValue(std::to_string(unixTargetSeconds));
    }
    isLaunched = true;

    // Taken first, because a listener may restart or destroy the clock in the routine's first step.
    const CancellationToken thisRun = routine.Renew();
    const CancellationToken hostLife = host;
    CountDown().CancelOn(thisRun).CancelOn(hostLife);
}

void AlarmOfflineClock::Relaunch(int duration) {
    isLaunched = false;
    Start(duration);
}

void AlarmOfflineClock::Stop() {
    routine.Cancel();
    isLaunched = false;
    endTime.Delete();
}

Task<> AlarmOfflineClock::CountDown() {
    while (SecondsLeft() > 0) {
        UpdateEvent.Raise(SecondsLeft());
        co_await Delay(1s, Clock::Real);
    }
    // Cleared ahead of the event, so that a countdown which a listener begins is not wiped out.
    isLaunched = false;
    endTime.Delete();
    CompleteEvent.Raise(*this);
}

}  // namespace tanwick::game
