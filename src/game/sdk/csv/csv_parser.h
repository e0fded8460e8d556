#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ordered_map.h"

namespace tanwick::game {

/// `Auto` goes by a file's extension.
enum class Delimiter { Auto, Comma, Tab };

namespace DelimiterExtensions {
/// Throws for `Auto`.
char ToChar(Delimiter delimiter);
}  // namespace DelimiterExtensions

/// The rows of a table by their first cell. Of two rows with one key the first counts.
using CsvSheet = OrderedMap<std::string, std::vector<std::string>>;

/// Reads comma- or tab-separated tables into UTF-8. An encoding is named as in "UTF-16LE"; empty means UTF-8.
class ICsvParser {
public:
    virtual ~ICsvParser() = default;

    virtual CsvSheet LoadFromPath(const std::filesystem::path& path, Delimiter delimiter,
                                  const std::string& encoding) const = 0;
    virtual Task<CsvSheet> LoadFromPathAsync(std::filesystem::path path, Delimiter delimiter,
                                             std::string encoding) const = 0;
    virtual CsvSheet Parse(std::string_view data, Delimiter delimiter) const = 0;
};

class CsvParser final : public ICsvParser {
public:
    CsvSheet LoadFromPath(const std::filesystem::path& path, Delimiter delimiter,
                          const std::string& encoding) const override;
    /// Reads one block in each frame. The parser need not outlive the task.
    Task<CsvSheet> LoadFromPathAsync(std::filesystem::path path, Delimiter delimiter,
                                     std::string encoding) const override;
    CsvSheet Parse(std::string_view data, Delimiter delimiter) const override;
};

}  // namespace tanwick::game
