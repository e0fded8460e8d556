/*
 * Loads text through a caller's check and replaces it in steps that never leave a half-written
 * file under the real name. A save writes and syncs a staged file, makes the present file the
 * backup, then renames the staged one into place. A load tries the file and then its backup, and
 * moves aside whatever the reader rejects. If that move fails, `blocked` refuses every later save
 * by this object.
 */
#include "engine/host/safe_file.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/host/file_descriptor.h"

namespace tanwick {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

// A link whose target is gone still counts, because the link itself is examined.
bool Exists(const fs::path& path) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(path, unknown));
}

// With `.damaged-1` and `.damaged-2` present, the answer ends in `.damaged-3`.
fs::path FreeNameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!Exists(name)) return name;
    }
}

void WriteAndSync(const fs::path& path, std::string_view text) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!text.empty()) {
        // One call may take only part: of 100 bytes with 60 written, the last 40 go round again.
        // An interrupting signal leaves `text` as it was.
        const ssize_t written = write(file.Number(), text.data(), text.size());
        if (written < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
        if (written > 0) text.remove_prefix(written);
    }
    // Must come before the rename in `Save`, or a power cut could leave the real name on
    // incomplete contents.
    if (fsync(file.Number()) != 0) throw std::system_error(errno, std::generic_category());
}

/// The file keeps its own name throughout, so there is no moment at which a crash would leave none.
void KeepAsBackup(const fs::path& path) {
    const fs::path staged = WithSuffix(path, ".bak.tmp");
    // A crash may have left this name behind, and a hard link cannot be made over an existing one.
    fs::remove(staged);
    std::error_code noHardLinks;
    fs::create_hard_link(path, staged, noHardLinks);
    if (noHardLinks) fs::copy_file(path, staged);
    fs::rename(staged, WithSuffix(path, ".bak"));
}

}  // namespace

bool SafeFile::Load(const Reader& reader) {
    return TryLoad(path, reader) || TryLoad(WithSuffix(path, ".bak"), reader);
}

bool SafeFile::TryLoad(const fs::path& file, const Reader& reader) {
    if (!Exists(file)) return false;
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    if (reader(text.str())) return true;

    const fs::path aside = FreeNameForDamaged(file);
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        // This covers the backup too, which a later save could replace.
        blocked = true;
        Log::Error("{} is damaged and cannot be set aside: {}", file.string(), error.message());
    } else {
        Log::Error("{} is damaged and was set aside as {}", file.string(), aside.filename().string());
    }
    return false;
}

bool SafeFile::Save(std::string_view text) {
    if (blocked) {
        Log::Error("Cannot save {}: a damaged file is in the way", path.string());
        return false;
    }
    const fs::path staged = WithSuffix(path, ".tmp");
    try {
        WriteAndSync(staged, text);
        // After a damaged file was set aside there is nothing here to keep, so the good backup
        // stays.
        if (Exists(path)) KeepAsBackup(path);
        fs::rename(staged, path);
        // Makes the renames last too. Some file systems cannot sync a folder, which is no reason to fail.
        fsync(FileDescriptor(fs::absolute(path).parent_path(), O_RDONLY).Number());
        return true;
    } catch (const std::system_error& error) {
        unlink(staged.c_str());
        Log::Error("Cannot save {}: {}", path.string(), error.code().message());
        return false;
    }
}

}  // namespace tanwick
