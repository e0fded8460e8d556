#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

/// What the driver tells about the running game. Points are screenshot pixels, from the top left.
namespace tanwick::drive {

using Report = nlohmann::ordered_json;

Report DescribeState();
Report DescribeInterface();
Report DescribeMap();
Report DescribePreferences();

/// Turns a screen point into a screenshot point, and back.
Vec2 FlipVertically(Vec2 point);

}  // namespace tanwick::drive
