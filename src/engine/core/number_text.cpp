/*
 * Turns numbers into text and back without regard to the locale, by way of `to_chars`,
 * `from_chars` and fmt.
 */
#include "engine/core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace tanwick {
namespace {

template <class Number>
std::string Shortest(Number value) {
    // Sign, leading zero and point bring that to 327 characters, and the largest double has 309
    // digits, so finite values fit.
    std::array<char, 400> digits;  // The smallest double has 324 decimals.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto read = std::from_chars(begin, end, value);
    // `from_chars` stops quietly at the first character it cannot use, so "12px" is caught by the
    // end check. It also accepts "inf" and "nan", which only the last test turns away.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ShortestText(float value) {
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

std::string FixedText(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // -0.004 to two decimals comes out as "-0.00"; text made only of these characters is a zero
    // and loses its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string TrimmedText(double value, int maxDecimals) {
    std::string text = FixedText(value, maxDecimals);
    // Without this, "100" made with no decimals would be stripped to "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace tanwick
