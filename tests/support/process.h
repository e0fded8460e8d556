#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tanwick {

/// Another program, talked to through pipes. One that still runs at the end is terminated.
class Process {
public:
    /// The command may begin with NAME=VALUE words. It is run from the root folder, and one of our own programs
    /// is found beside the tests.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void WriteLine(std::string_view line);
    /// Without its line feed; empty at the end of the output.
    std::string ReadLine();
    void Signal(int number) const;
    pid_t Id() const { return id; }

    /// Ends the input and waits. Answers the exit status, or minus the signal that killed it.
    int Finish();
    /// All that it has written to standard error.
    std::string Errors() const;

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Close>;

    File input;
    File output;
    File errors{std::tmpfile()};
    pid_t id = 0;
};

}  // namespace tanwick
