#pragma once

#include "engine/inject/container.h"

namespace tanwick::drive {

/// The services of the level that is being played, for looking at them; null in any other scene.
Container* RunningLevel();

}  // namespace tanwick::drive
