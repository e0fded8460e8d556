/*
 * Turns numbers, durations, rarities and prices into the short texts that players see. The
 * functions hold no state: they work on their arguments and, for prices, on a constant table of
 * currency styles.
 */
#include "game/hud/format/formatting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/number_text.h"

namespace tanwick::game {
namespace {

/// Rounded in whole numbers, where a half is exactly a half.
std::string InUnits(std::int64_t num, int unit, char suffix) {
    // Adding half a unit before the integer division rounds halves up: 12350 with unit 1000 gives
    // (123500 + 500) / 1000 = 124, hence 12.4. The 64-bit type keeps num * 10 from overflowing for
    // large int values.
    const std::int64_t tenths = (num * 10 + unit / 2) / unit;
    return TrimmedText(static_cast<double>(tenths) / 10, 1) + suffix;
}

struct CurrencyStyle {
    std::string_view code;
    std::string_view before;
    std::string_view after;
    char groupSeparator;
};

constexpr CurrencyStyle kCurrencyStyles[] = {
    {"AED", "AED ", "", ','}, {"ARS", "$ ", "", '.'},    {"AUD", "$", "", ','},    {"BRL", "R$ ", "", '.'},
    {"CAD", "$", "", ','},    {"CHF", "CHF ", "", '\''}, {"CLP", "$", "", '.'},    {"CNY", "¥", "", ','},
    {"COP", "$ ", "", '.'},   {"CZK", "", " Kč", ' '},   {"DKK", "", " kr.", '.'}, {"EUR", "", " €", '.'},
    {"GBP", "£", "", ','},    {"HKD", "HK$", "", ','},   {"HUF", "", " Ft", ' '},  {"IDR", "Rp", "", '.'},
    {"ILS", "", " ₪", ','},   {"INR", "₹", "", ','},     {"JPY", "¥", "", ','},    {"KRW", "₩", "", ','},
    {"KZT", "", " ₸", ' '},   {"MXN", "$", "", ','},     {"MYR", "RM", "", ','},   {"NOK", "", " kr", ' '},
    {"NZD", "$", "", ','},    {"PHP", "₱", "", ','},     {"PLN", "", " zł", ' '},  {"RON", "", " lei", '.'},
    {"RUB", "", " ₽", ' '},   {"SEK", "", " kr", ' '},   {"SGD", "$", "", ','},    {"THB", "฿", "", ','},
    {"TRY", "₺", "", '.'},    {"TWD", "NT$", "", ','},   {"UAH", "", " ₴", ' '},   {"USD", "$", "", ','},
    {"VND", "", " ₫", '.'},   {"ZAR", "R", "", ' '},
};

char UpperCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string Grouped(std::string digits, char separator) {
    // Works from the right, so the positions still to be visited do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. The input must be bare digits, as a minus sign would be counted
    // as one.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, separator);
    return digits;
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the mark is not
    // replaced again. The mark must not be empty, because an empty one matches everywhere and the
    // loop would not end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}

std::string IntExtension::ToKFormat(int num) {
    // Abbreviation starts at 10000; smaller numbers, negative ones included, are written in full.
    if (num > 999'999) return InUnits(num, 1'000'000, 'M');
    if (num > 9'999) return InUnits(num, 1'000, 'K');
    return std::to_string(num);
}

std::string IntExtension::ToTimeFormat(int timeInSeconds) {
    // Minutes left over after whole hours: 7265 s gives 65 / 60 = 1, shown with 2 hours.
    const int minutes = timeInSeconds % 3600 / 60;
    if (timeInSeconds < 3600) return fmt::format("{}M. {}S.", minutes, timeInSeconds % 60);
    return fmt::format("{}H. {}M.", timeInSeconds / 3600, minutes);
}

std::string EnumExtension::ToStringFormat(Rarity rarity) {
    std::string label(NameOf(rarity));
    std::ranges::transform(label, label.begin(), UpperCase);
    return label;
}

std::string DecimalExtensions::ToFormatCurrency(double amount, std::string_view currencyCode) {
    for (const CurrencyStyle& style : kCurrencyStyles) {
        // Only the caller's code is folded to upper case, so the codes in the table must be upper
        // case already.
        if (!std::ranges::equal(currencyCode, style.code, {}, UpperCase)) continue;
        // Rounding comes before the sign test, so -0.4 becomes zero and gets no minus. The sign
        // goes in front of the symbol: -1234.5 in USD gives "-$1,235".
        const double whole = std::round(amount);
        return fmt::format("{}{}{}{}", whole < 0 ? "-" : "", style.before,
                           Grouped(FixedText(std::abs(whole), 0), style.groupSeparator), style.after);
    }
    return FixedText(amount, 2);
}

}  // namespace tanwick::game
