#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tanwick {

// Numbers as text, the same in every locale.

/// The fewest digits that read back as the same number, without an exponent: "1", "0.5".
std::string ShortestText(float value);
std::string ShortestText(double value);
/// Exactly that many decimals: "1.50". A value that rounds to zero has no sign.
std::string FixedText(double value, int decimals);
/// At most that many decimals, without trailing zeros: "1.5", "2".
std::string TrimmedText(double value, int maxDecimals);

// The whole text must be one finite number that fits: no blanks, no plus sign, nothing after it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace tanwick
