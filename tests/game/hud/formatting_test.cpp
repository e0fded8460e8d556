/*
 * Pins the exact text that counts, durations, rarities and prices are turned into, with many
 * inputs placed around the points where the form changes.
 */
#include "game/hud/format/formatting.h"

#include <climits>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

namespace tanwick::game {
namespace {

using Case = std::pair<int, const char*>;

TEST(FormattingTest, CountsAreCompactAndRoundHalvesUp) {
    // The unit is chosen before rounding: 999999 is below a million, so it counts as 999.999
    // thousand and rounds to 1000K, not 1M.
    for (const auto& [count, text] :
         {Case{0, "0"}, Case{-123456, "-123456"}, Case{9999, "9999"}, Case{10000, "10K"}, Case{12249, "12.2K"},
          Case{12250, "12.3K"}, Case{999999, "1000K"}, Case{1000000, "1M"}, Case{INT_MAX, "2147.5M"}}) {
        EXPECT_EQ(IntExtension::ToKFormat(count), text);
    }
}

TEST(FormattingTest, DurationsShowTheirTwoLargestUnits) {
    // 7319 is 2 x 3600 + 1 x 60 + 59, and the 59 seconds are dropped, not rounded up.
    for (const auto& [seconds, text] : {Case{59, "0M. 59S."}, Case{3599, "59M. 59S."}, Case{3600, "1H. 0M."},
                                        Case{7319, "2H. 1M."}, Case{90000, "25H. 0M."}}) {
        EXPECT_EQ(IntExtension::ToTimeFormat(seconds), text);
    }
}

TEST(FormattingTest, RaritiesAreInCapitals) {
    EXPECT_EQ(EnumExtension::ToStringFormat(Rarity::None), "NONE");
    EXPECT_EQ(EnumExtension::ToStringFormat(Rarity::Legendary), "LEGENDARY");
    EXPECT_THROW(EnumExtension::ToStringFormat(static_cast<Rarity>(4)), std::out_of_range);
}

TEST(FormattingTest, PricesAreWholeAndInTheirCurrencysStyle) {
    EXPECT_EQ(DecimalExtensions::ToFormatCurrency(2.5, "USD"), "$3");
    EXPECT_EQ(DecimalExtensions::ToFormatCurrency(999.99, "usd"), "$1,000");
    EXPECT_EQ(DecimalExtensions::ToFormatCurrency(1234567, "EUR"), "1.234.567 €");
    // This code gets the fallback: two decimals, with neither a symbol nor grouping.
    EXPECT_EQ(DecimalExtensions::ToFormatCurrency(1234.5, "XXX"), "1234.50");
}

}  // namespace
}  // namespace tanwick::game
