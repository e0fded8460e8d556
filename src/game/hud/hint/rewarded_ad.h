#pragma once

#include <string>

#include "engine/async/task.h"

namespace tanwick::game {

class HintPopup;

/// What every rewarded-ad button does: `if (co_await WatchRewardedAd(*hint, placement)) Pay();`.
/// Without an ad the hint says so. The answer is true once for each ad that was watched to its end, however often the
/// button was pressed meanwhile.
Task<bool> WatchRewardedAd(HintPopup& hint, std::string placement);

}  // namespace tanwick::game
