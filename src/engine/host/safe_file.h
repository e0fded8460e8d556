#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tanwick {

/// A file that survives a crash or a full disk: it is replaced whole or not at all, and its previous good
/// contents stay beside it as NAME.bak. A damaged file is set aside as NAME.damaged-N, never overwritten.
class SafeFile {
public:
    /// Takes in the contents, or answers false and keeps nothing when they are damaged.
    using Reader = std::function<bool(const std::string& text)>;

    explicit SafeFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Gives `reader` the file or else its backup. False when there was nothing good to read.
    bool Load(const Reader& reader);
    /// A failure is logged, answers false and leaves what was on disk.
    bool Save(std::string_view text);

private:
    bool TryLoad(const std::filesystem::path& file, const Reader& reader);

    std::filesystem::path path;
    /// A damaged file could not be moved out of the way, so saving would destroy it.
    bool blocked = false;
};

}  // namespace tanwick
