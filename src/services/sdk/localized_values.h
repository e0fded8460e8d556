#pragma once

#include <array>
#include <optional>
#include <string>

namespace tanwick::services {

/// What stands for "{1}" to "{5}" in a localized text.
using LocalizedValues = std::array<std::optional<std::string>, 5>;

/// The mark of a value that is not given stays in the text.
std::string FillIn(std::string text, const LocalizedValues& values);

}  // namespace tanwick::services
