#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/time.h"
#include "game/foundation/prefs/pref.h"

namespace tanwick::game {

/// Measures time spent away. It stamps the time under a key again and again, for as long as it and its host exist;
/// the age of the stamp at the next start is the time away.
class OfflineClock final : public Owner {
public:
    OfflineClock(std::string key, Seconds frequencySeconds, const Owner& host, bool startNow);
    OfflineClock(std::string key, const Owner& host, bool startNow);

    /// The age of the stamp: 0 when there is none, negative when the device's clock was set back.
    int SecondsPassed() const;
    /// What `SecondsPassed` was when the clock was made.
    int OfflineSecondsPassed() const { return offlineSecondsPassed; }

private:
    Task<> KeepStamping(Seconds period);

    StringPref stamp;
    int offlineSecondsPassed = SecondsPassed();
};

}  // namespace tanwick::game
