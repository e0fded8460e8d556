/*
 * Checks the parser on text in memory and on files, where the extension can choose the delimiter
 * and an encoding can be named. A sheet maps the first field of each row to the list of the
 * others.
 */
#include "game/sdk/csv/csv_parser.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "support/engine_test.h"

namespace tanwick::game {
namespace {

using CsvParserTest = EngineTest;

TEST_F(CsvParserTest, ParsesRowsQuotesAndLineEnds) {
    // CR, LF and CRLF each end a row, spaces are kept, and the first row of a repeated key wins. A
    // final key without a delimiter or line end gives no row. A line break inside quotes becomes
    // CRLF.
    const std::pair<std::string_view, CsvSheet> cases[] = {
        {"", {}},
        {"a, 1,\rb,2\r\na,3\n", {{"a", {" 1", ""}}, {"b", {"2"}}}},
        {"key\n\n\nlast", {{"key", {}}, {"", {}}}},
        {"a,\"x,\ny\"", {{"a", {"x,\r\ny"}}}},
        {R"(a,"",b"c,d"e)", {{"a", {"\"", "bc,de"}}}},
    };
    for (const auto& [text, sheet] : cases) EXPECT_TRUE(CsvParser().Parse(text, Delimiter::Comma) == sheet) << text;
    EXPECT_THROW(CsvParser().Parse("", Delimiter::Auto), std::invalid_argument);
}

TEST_F(CsvParserTest, LoadsFilesByExtensionAndEncoding) {
    // The byte order mark must not become part of the key "k", and the upper-case extension must
    // still select tabs, which keeps "a,b" whole.
    WriteDataFile("table.TSV", "\xEF\xBB\xBFk\ta,b\n");
    WriteDataFile("table.csv", "k,\xE9\n");
    const auto& dir = options.dataDir;
    const CsvParser parser;

    EXPECT_EQ(parser.LoadFromPath(dir / "table.TSV", Delimiter::Auto, "").At("k").at(0), "a,b");
    EXPECT_THROW(parser.LoadFromPath(dir / "table.txt", Delimiter::Auto, ""), std::invalid_argument);
    // The asynchronous load hands over its failure when the result is asked for.
    EXPECT_THROW(parser.LoadFromPathAsync(dir / "none.csv", Delimiter::Auto, "").Result(), std::system_error);
    EXPECT_THROW(parser.LoadFromPath(dir, Delimiter::Comma, ""), std::system_error);

    const Task<CsvSheet> loading = parser.LoadFromPathAsync(dir / "table.csv", Delimiter::Auto, "ISO-8859-1");
    ASSERT_TRUE(RunUntil([&] { return loading.Succeeded(); }));
    // The single Latin-1 byte E9 arrives as its two UTF-8 bytes.
    EXPECT_EQ(loading.Result().At("k").at(0), "\xC3\xA9");
}

}  // namespace
}  // namespace tanwick::game
