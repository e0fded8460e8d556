#pragma once

#include <string>
#include <string_view>

#include "game/foundation/identity/kinds.h"

namespace tanwick::game {

/// For texts from data, whose other braces are not format fields.
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value);

namespace IntExtension {
/// "9999", "12.3K", "2.5M".
std::string ToKFormat(int num);
/// "2M. 5S.", and from an hour on "2H. 1M.".
std::string ToTimeFormat(int timeInSeconds);
}  // namespace IntExtension

namespace EnumExtension {
/// "COMMON", "RARE" and so on.
std::string ToStringFormat(Rarity rarity);
}  // namespace EnumExtension

namespace DecimalExtensions {
/// A whole amount as it is written where that ISO 4217 currency is at home: "$1,200". An unknown code gives "1200.00".
std::string ToFormatCurrency(double amount, std::string_view currencyCode);
}  // namespace DecimalExtensions

}  // namespace tanwick::game
