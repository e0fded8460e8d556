/*
 * Reads and writes the boost strengths and the bounds for time away, and checks the values after
 * the fields they concern.
 */
#include "game/foundation/settings/income_settings.h"

#include "engine/core/json.h"

namespace tanwick::game {

void BoosterSettings::Fields(JsonFields& f) {
    f("speedMultiplier", speedMultiplier);
    f("extraMoneyMultiplier", extraMoneyMultiplier);
    f("speedResourcesMoveMultiplier", speedResourcesMoveMultiplier);
    f.Check(speedMultiplier > 0 && extraMoneyMultiplier > 0 && speedResourcesMoveMultiplier > 0,
            "every multiplier must be positive");
}

void OfflineSettings::Fields(JsonFields& f) {
    f("maxOfflineTimeSeconds", maxOfflineTimeSeconds);
    f("minOfflineTimeSecond", minOfflineTimeSecond);
    f("offlineStarsMultiplier", offlineStarsMultiplier);
    // Equal bounds pass. The defaults, 60 and 7200 seconds, span one minute to two hours.
    f.Check(minOfflineTimeSecond <= maxOfflineTimeSeconds, "the minimum time is above the maximum");
}

}  // namespace tanwick::game
