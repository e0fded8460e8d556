/*
 * Collects a file's raw bytes block by block and converts them to UTF-8 as a whole, so a character
 * split between two blocks stays intact. Failures are thrown as std::system_error naming the path.
 */
#include "game/sdk/csv/text_file_reader.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

#include <iconv.h>

namespace tanwick::game {
namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr std::size_t kMostUtf8BytesPerByte = 4;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TextFileReader::TextFileReader(const std::filesystem::path& path) : path(path), file(path, std::ios::binary) {
    if (!file) Fail(errno);
}

void TextFileReader::ReadBlock() {
    std::string block(kBlockSize, '\0');
    file.read(block.data(), kBlockSize);
    if (file.bad()) Fail(errno);
    // gcount cuts off the unused zeros: a file of 70000 bytes adds 65536, then 4464.
    bytes.append(block, 0, static_cast<std::size_t>(file.gcount()));
}

std::string TextFileReader::ToUtf8(const std::string& encoding) const {
    std::string text = encoding.empty() ? bytes : Convert(encoding);
    // Checked after conversion, so the mark of a UTF-16LE file, by now in UTF-8, is removed as
    // well.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

std::string TextFileReader::Convert(const std::string& encoding) const {
    std::string input = bytes;
    std::string output(input.size() * kMostUtf8BytesPerByte, '\0');
    char* from = input.data();
    char* to = output.data();
    std::size_t unread = input.size();
    std::size_t room = output.size();

    iconv_t converter = iconv_open("UTF-8", encoding.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1) Fail(errno);
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    // iconv counts unread down as it converts, so a remainder means bytes that could not be
    // converted.
    if (unread > 0) Fail(EILSEQ);

    // room is what iconv left unused: 100 bytes of ASCII get 400, use 100 and leave 300.
    output.resize(output.size() - room);
    return output;
}

void TextFileReader::Fail(int error) const {
    throw std::system_error(error, std::generic_category(), path.string());
}

}  // namespace tanwick::game
