/*
 * Maps asset paths onto one root folder, kept in the global context, and reads or lists what is
 * there. Paths pass through `FileOf`, which refuses those that would leave the folder before the
 * disk is touched. A failed read becomes an `AssetError` that names the asset, while `ReadFile`
 * itself only answers with nothing.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "engine/core/context.h"

namespace tanwick {
namespace {

namespace fs = std::filesystem;

struct AssetsFolder {
    fs::path root;
};

// Judges the text of the path alone. ".." counts only as a whole component: "a/../b" is refused,
// "a..b" is not. A null character would end the name early in a system call.
bool StaysInside(std::string_view path) {
    const fs::path relative(path);
    return path.find('\0') == std::string_view::npos && !relative.has_root_path() &&
           std::find(relative.begin(), relative.end(), "..") == relative.end();
}

}  // namespace

AssetError::AssetError(std::string_view path, std::string_view problem)
    : FatalError(fmt::format("Cannot use the asset \"{}\": {}", path, problem)) {}

std::filesystem::path BuildFolder() {
    // Two levels up from the running executable: /x/bin/game gives /x.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string text(size, '\0');
    // Reading fewer bytes than the size promised sets the stream's fail state, so a file that
    // shrank meanwhile gives nothing, not a padded text.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

void Resources::SetRoot(fs::path folder) {
    Global<AssetsFolder>().root = std::move(folder);
}

bool Resources::Exists(std::string_view path) {
    std::error_code error;
    // The check comes first because `FileOf` throws on a path that this function answers with
    // false.
    return StaysInside(path) && fs::is_regular_file(FileOf(path), error);
}

fs::path Resources::FileOf(std::string_view path) {
    if (!StaysInside(path)) throw AssetError(path, "it lies outside the assets folder");
    return Global<AssetsFolder>().root / path;
}

std::string Resources::ReadText(std::string_view path) {
    const fs::path file = FileOf(path);
    if (auto text = ReadFile(file)) return *std::move(text);
    throw AssetError(path, fmt::format("{} {}", file.string(), Exists(path) ? "cannot be read" : "is missing"));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    const fs::path base = FileOf(folder);
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, missing)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(base).replace_extension().generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace tanwick
