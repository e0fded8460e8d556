#pragma once

#include <string>
#include <string_view>

namespace tanwick {
class Player;
}

namespace tanwick::drive {

/// Carries out one line of the driver's language and answers one line of JSON. A line that is not understood
/// changes nothing and answers why.
std::string RunCommand(Player& player, std::string_view line);

}  // namespace tanwick::drive
