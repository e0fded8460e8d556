/*
 * Turns delimited text into rows keyed by their first cell. Both loading methods settle the
 * delimiter, read the file block by block, convert the bytes to UTF-8 and hand the text to
 * ParseSheet, while Parse goes there directly. ParseSheet makes one pass over the characters,
 * gathering a cell, then a row, then the sheet.
 */
#include "game/sdk/csv/csv_parser.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/async/waits.h"
#include "game/sdk/csv/text_file_reader.h"

namespace tanwick::game {
namespace {

Delimiter Resolve(Delimiter delimiter, const std::filesystem::path& path) {
    if (delimiter != Delimiter::Auto) return delimiter;
    const std::string extension = path.extension().string();
    const auto is = [&](std::string_view lowerCase) {
        // The extension is lowered before the comparison, so .CSV matches too; unsigned char keeps
        // tolower defined for bytes above 127.
        return std::ranges::equal(extension, lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
    };
    if (is(".csv")) return Delimiter::Comma;
    if (is(".tsv")) return Delimiter::Tab;
    throw std::invalid_argument("Delimiter estimation failed. Unknown Extension: " + extension);
}

CsvSheet ParseSheet(std::string_view data, Delimiter delimiter) {
    const char separator = DelimiterExtensions::ToChar(delimiter);
    CsvSheet sheet;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;

    const auto closeCell = [&] { row.push_back(std::exchange(cell, {})); };
    const auto closeRow = [&] {
        closeCell();
        // For k,1,2 the key is k and the cells are 1 and 2. closeCell has just run, so the row has
        // at least one cell, and a blank line gives an empty key with no cells.
        sheet.Add(row.front(), row.begin() + 1, row.end());
        row.clear();
    };

    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        const std::string_view pair = data.substr(i, 2);
        if (c == separator && !quoted) {
            closeCell();
        } else if (c == '\r' || c == '\n') {
            if (pair == "\r\n") ++i;
            if (quoted) {
                // Inside quotes a line break is data, and CR, LF and CRLF alike become CRLF.
                cell += "\r\n";
            } else {
                closeRow();
            }
        } else if (pair == "\"\"") {
            cell += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            cell += c;
        }
    }
    if (!row.empty()) closeRow();
    return sheet;
}

}  // namespace

char DelimiterExtensions::ToChar(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Auto: throw std::invalid_argument("Could not return char of Delimiter.Auto.");
        case Delimiter::Comma: return ',';
        case Delimiter::Tab: return '\t';
    }
    throw std::out_of_range("Argument out of range: delimiter");
}

CsvSheet CsvParser::LoadFromPath(const std::filesystem::path& path, Delimiter delimiter,
                                 const std::string& encoding) const {
    delimiter = Resolve(delimiter, path);
    TextFileReader reader(path);
    while (!reader.AtEnd()) reader.ReadBlock();
    return ParseSheet(reader.ToUtf8(encoding), delimiter);
}

Task<CsvSheet> CsvParser::LoadFromPathAsync(std::filesystem::path path, Delimiter delimiter,
                                            std::string encoding) const {
    delimiter = Resolve(delimiter, path);
    TextFileReader reader(path);
    while (!reader.AtEnd()) {
        // The frame is given up before each block, the first included; conversion and parsing then
        // run in one go after the last.
        co_await NextFrame();
        reader.ReadBlock();
    }
    co_return ParseSheet(reader.ToUtf8(encoding), delimiter);
}

CsvSheet CsvParser::Parse(std::string_view data, Delimiter delimiter) const {
    // No path is at hand here, so Auto makes ToChar throw.
    return ParseSheet(data, delimiter);
}

}  // namespace tanwick::game
