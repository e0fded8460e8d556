/*
 * Traces another process with ptrace and notes the system calls by which its main thread changes
 * files in one folder. The process stops on the way into each call and on the way out. On the way
 * in, Follow looks the call up in kCalls, works out the file and asks killBefore whether to kill;
 * on the way out it reads the target of a finished rename. Ptrace requests must come from the
 * thread that attached, so they all stay in Follow. Other threads read the results under the
 * guard, or after the join.
 */
#include "support/file_changes.h"

#include <csignal>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/resources.h"

namespace tanwick {
namespace {

namespace fs = std::filesystem;

using Arguments = decltype(__ptrace_syscall_info{}.entry.args);

/// The calls that change a file, and which of their arguments name it. A path is given by its argument and that of
/// the folder it is relative to, or minus one for the current one.
struct Call {
    long number;
    const char* name;
    int path = -1;
    int pathFolder = -1;
    int secondPath = -1;
    int secondPathFolder = -1;
    int descriptor = -1;
    /// The argument with the flags of an open, which changes nothing unless it may write.
    int openFlags = -1;
};

// The entry for renameat, for example, has the old path in argument 1, relative to the folder in
// 0, and the new path in 3, relative to 2. Calls with the same effect share a name, so pwrite64 is
// reported as write. The older calls at the end do not exist on every architecture.
constexpr Call kCalls[] = {
    {SYS_openat, "openat", 1, 0, -1, -1, -1, 2},
    {SYS_write, "write", -1, -1, -1, -1, 0},
    {SYS_pwrite64, "write", -1, -1, -1, -1, 0},
    {SYS_writev, "write", -1, -1, -1, -1, 0},
    {SYS_fsync, "fsync", -1, -1, -1, -1, 0},
    {SYS_fdatasync, "fsync", -1, -1, -1, -1, 0},
    {SYS_ftruncate, "truncate", -1, -1, -1, -1, 0},
    {SYS_renameat, "rename", 1, 0, 3, 2},
    {SYS_renameat2, "rename", 1, 0, 3, 2},
    {SYS_linkat, "link", 1, 0, 3, 2},
    {SYS_unlinkat, "unlink", 1, 0},
#ifdef SYS_open
    {SYS_open, "openat", 0, -1, -1, -1, -1, 1},
    {SYS_creat, "openat", 0},
    {SYS_rename, "rename", 0, -1, 1, -1},
    {SYS_link, "link", 0, -1, 1, -1},
    {SYS_unlink, "unlink", 0},
#endif
};

const Call* FindCall(long number) {
    for (const Call& call : kCalls) {
        if (call.number == number) return &call;
    }
    return nullptr;
}

std::string ReadText(pid_t process, std::uint64_t address) {
    std::string text;
    constexpr std::uint64_t kPage = 4096;
    while (text.size() < 4 * kPage) {
        char chunk[kPage];
        // Reads only to the end of the page, since the page after the text may not be mapped: from
        // address 4000 first 96 bytes, then whole pages.
        const std::size_t size = kPage - address % kPage;
        const iovec local{chunk, size};
        const iovec remote{reinterpret_cast<void*>(address), size};
        const ssize_t read = process_vm_readv(process, &local, 1, &remote, 1, 0);
        if (read <= 0) break;
        const std::string_view got(chunk, static_cast<std::size_t>(read));
        const auto end = got.find('\0');
        text += got.substr(0, end);
        if (end != std::string_view::npos) break;
        address += static_cast<std::uint64_t>(read);
    }
    return text;
}

fs::path ReadLink(const std::string& link) {
    std::error_code unknown;
    return fs::read_symlink(link, unknown);
}

fs::path PathOf(pid_t process, const Arguments& arguments, int path, int folder) {
    const fs::path named = ReadText(process, arguments[path]);
    if (named.is_absolute()) return named;
    // The argument is held in 64 bits, so the cast restores the negative value of AT_FDCWD for the
    // comparison.
    const int relativeTo = folder < 0 ? AT_FDCWD : static_cast<int>(arguments[folder]);
    const std::string base = relativeTo == AT_FDCWD ? fmt::format("/proc/{}/cwd", process)
                                                    : fmt::format("/proc/{}/fd/{}", process, relativeTo);
    return ReadLink(base) / named;
}

}  // namespace

FileChanges::FileChanges(pid_t process, fs::path watched, Chooser killBefore)
    : process(process), folder(fs::weakly_canonical(watched)), killBefore(std::move(killBefore)) {
    follower = std::thread([this] { Follow(); });
}

FileChanges::~FileChanges() {
    if (follower.joinable()) follower.join();
}

bool FileChanges::Wait() {
    if (follower.joinable()) follower.join();
    return followed;
}

std::vector<FileChange> FileChanges::Changes() const {
    const std::lock_guard lock(guard);
    return changes;
}

bool FileChanges::Killed() const {
    const std::lock_guard lock(guard);
    return killed;
}

std::map<std::string, std::string> FileChanges::Saved() const {
    const std::lock_guard lock(guard);
    return saved;
}

void FileChanges::Record(const FileChange& change, bool kill) {
    const std::lock_guard lock(guard);
    changes.push_back(change);
    killed = kill;
}

void FileChanges::Follow() {
    // Only the main thread is followed: the one that saves, and the one whose system calls the kernel can stop.
    if (ptrace(PTRACE_SEIZE, process, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) return;
    followed = true;
    // Seizing does not stop the process, so it is interrupted once; stops at system calls begin
    // when it is resumed from there with PTRACE_SYSCALL.
    ptrace(PTRACE_INTERRUPT, process, 0, 0);

    // For a folder /data, /data/a gives "a" and /data/sub/a gives nothing. The name is taken from
    // the path as given, with only its parent resolved, so a file that does not exist yet keeps
    // its name.
    const auto inFolder = [&](const fs::path& path) -> std::optional<std::string> {
        if (fs::weakly_canonical(path) == folder) return ".";
        if (fs::weakly_canonical(path.parent_path()) != folder) return std::nullopt;
        return path.filename().string();
    };
    std::optional<fs::path> renamedOnto;

    for (;;) {
        siginfo_t ended{};
        // Without taking the end away from the parent, who waits for it in its turn.
        if (waitid(P_PID, process, &ended, WEXITED | WSTOPPED | WNOWAIT | __WALL) != 0) return;
        if (ended.si_code == CLD_EXITED || ended.si_code == CLD_KILLED || ended.si_code == CLD_DUMPED) return;

        int status = 0;
        // Takes the stop that waitid only looked at; otherwise the next round would find the same
        // one again.
        if (waitpid(process, &status, __WALL) != process) return;
        int passOn = 0;
        // PTRACE_O_TRACESYSGOOD adds the 0x80 bit, which tells a stop at a system call from a real
        // SIGTRAP.
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            ptrace(PTRACE_GET_SYSCALL_INFO, process, sizeof info, &info);
            if (info.op == PTRACE_SYSCALL_INFO_EXIT && renamedOnto) {
                // The process is still stopped at the end of the rename, so the file is read
                // before its main thread can change it again.
                if (info.exit.rval == 0) {
                    auto text = ReadFile(*renamedOnto);
                    const std::lock_guard lock(guard);
                    saved[renamedOnto->filename().string()] = text.value_or("");
                }
                renamedOnto.reset();
            }
            const Call* call = info.op == PTRACE_SYSCALL_INFO_ENTRY ? FindCall(info.entry.nr) : nullptr;
            const auto& arguments = info.entry.args;
            std::optional<std::string> file;
            // O_RDONLY is zero, so an open with none of these bits is taken as a plain read and
            // left out.
            if (call && call->openFlags >= 0 && (arguments[call->openFlags] & (O_WRONLY | O_RDWR | O_CREAT)) == 0) {
                call = nullptr;
            }
            if (call && call->descriptor >= 0) {
                file = inFolder(ReadLink(fmt::format("/proc/{}/fd/{}", process, arguments[call->descriptor])));
            } else if (call) {
                file = inFolder(PathOf(process, arguments, call->path, call->pathFolder));
                // The first path alone decides whether a rename or link counts as in the folder;
                // the second adds just its file name, as in "a.tmp -> a".
                if (file && call->secondPath >= 0) {
                    const fs::path second = PathOf(process, arguments, call->secondPath, call->secondPathFolder);
                    *file += " -> " + second.filename().string();
                    if (std::string_view(call->name) == "rename") renamedOnto = second;
                }
            }
            if (file) {
                const FileChange change{call->name, *file};
                // Asked on the way in, when the kernel has not yet carried out the call, so a kill
                // leaves the change undone. It runs on the follower's thread without the guard
                // held.
                const bool killNow = killBefore(change);
                Record(change, killNow);
                if (killNow) {
                    kill(process, SIGKILL);
                    // The rename will not happen now. The process is not resumed either; a later
                    // waitid reports its end.
                    renamedOnto.reset();
                    continue;
                }
            }
        } else if (status >> 16 == 0) {
            // A signal on its way to the process, which it must get.
            passOn = WSTOPSIG(status);
        }
        ptrace(PTRACE_SYSCALL, process, 0, passOn);
    }
}

}  // namespace tanwick
