/*
 * Writes the current UTC second under a key at a steady period and turns the stamp's age into
 * whole seconds.
 */
#include "game/foundation/clocks/offline_clock.h"

#include <utility>

#include "engine/async/waits.h"
#include "engine/core/number_text.h"
#include "engine/core/numbers.h"

namespace tanwick::game {

OfflineClock::OfflineClock(std::string key, Seconds frequencySeconds, const Owner& host, bool startNow)
    : stamp(std::move(key)) {
    // Stays in the body because `offlineSecondsPassed` is initialised first, and so still reads
    // the stamp left earlier, before the loop overwrites it.
    if (startNow) KeepStamping(frequencySeconds).CancelOn(host.Life());
}

OfflineClock::OfflineClock(std::string key, const Owner& host, bool startNow)
    : OfflineClock(std::move(key), 10s, host, startNow) {}

int OfflineClock::SecondsPassed() const {
    const auto stamped = ParseInt64(stamp.Value());
    return stamped ? ToInt(static_cast<double>(Time::UtcSeconds()) - static_cast<double>(*stamped)) : 0;
}

Task<> OfflineClock::KeepStamping(Seconds period) {
    while (true) {
        stamp.SetValue(std::to_string(Time::UtcSeconds()));
        co_await Delay(period, Clock::Real);
    }
}

}  // namespace tanwick::game
