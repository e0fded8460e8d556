#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace tanwick::game {

/// Reads a text file block by block. Every failure is a `std::system_error` that names the file.
class TextFileReader {
public:
    explicit TextFileReader(const std::filesystem::path& path);

    bool AtEnd() const { return file.eof(); }
    void ReadBlock();
    /// What has been read, without a byte order mark. An empty `encoding` means that it is UTF-8 already.
    std::string ToUtf8(const std::string& encoding) const;

private:
    std::string Convert(const std::string& encoding) const;
    [[noreturn]] void Fail(int error) const;

    std::filesystem::path path;
    std::ifstream file;
    std::string bytes;
};

}  // namespace tanwick::game
