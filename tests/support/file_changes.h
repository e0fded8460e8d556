#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace tanwick {

/// One system call by which a process changes a file in the folder being watched.
struct FileChange {
    /// Such as "openat", "write", "fsync", "rename", "link" or "unlink".
    std::string call;
    /// The name of the file in the folder, "." for the folder itself; a rename or link names both, with an arrow.
    std::string file;
};

/// Follows a running process's main thread through its changes to the files of one folder, and kills it with
/// SIGKILL just before the change that `killBefore` picks: a kill at any moment of a save, on demand.
class FileChanges {
public:
    using Chooser = std::function<bool(const FileChange& change)>;

    FileChanges(pid_t process, std::filesystem::path folder, Chooser killBefore);
    FileChanges(const FileChanges&) = delete;
    FileChanges& operator=(const FileChanges&) = delete;
    /// Waits for the process to end; it goes on being its parent's to wait for.
    ~FileChanges();

    /// Waits for the process to end. False when it could not be followed at all.
    bool Wait();
    /// The changes made, in order; when it was killed, the last is the one that it did not make.
    std::vector<FileChange> Changes() const;
    bool Killed() const;
    /// What a file held after each rename onto it was complete: the last save of it that the process finished.
    std::map<std::string, std::string> Saved() const;

private:
    void Follow();
    void Record(const FileChange& change, bool kill);

    const pid_t process;
    const std::filesystem::path folder;
    const Chooser killBefore;

    mutable std::mutex guard;
    std::vector<FileChange> changes;
    std::map<std::string, std::string> saved;
    bool killed = false;
    bool followed = false;
    std::thread follower;
};

}  // namespace tanwick
