#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace tanwick {

/// An open file or folder that child processes do not inherit. Failing to open it throws.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (number < 0) throw std::system_error(errno, std::generic_category(), path.string());
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(number); }

    int Number() const { return number; }

private:
    int number;
};

}  // namespace tanwick
