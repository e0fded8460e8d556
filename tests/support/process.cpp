/*
 * Runs another program as a child, with its standard input and output joined to pipes and its
 * standard error kept in a temporary file. The constructor forks and starts it, WriteLine and
 * ReadLine exchange lines, and Finish closes the input and collects the exit status. An id of zero
 * marks a child already collected, so the destructor then sends no signal.
 */
#include "support/process.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/resources.h"

namespace tanwick {

Process::Process(std::vector<std::string> command) {
    const std::string programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    // env takes the leading NAME=VALUE words itself, so a command of A=1 tool runs as env
    // --chdir=/ PATH=... A=1 tool.
    command.insert(command.begin(), {"env", "--chdir=/", fmt::format("PATH={}:{}", programs, std::getenv("PATH"))});
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps spare pipe ends out of the new program; the copies that dup2 makes lack
    // that flag.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("Cannot make pipes");
    id = fork();
    if (id < 0) throw std::runtime_error("Cannot start a process");
    if (id == 0) {
        // Even a test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        dup2(fileno(errors.get()), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(toChild[0]);
    // While the parent held this end, ReadLine could never see the end of the output.
    close(fromChild[1]);
    input.reset(fdopen(toChild[1], "w"));
    output.reset(fdopen(fromChild[0], "r"));
}

Process::~Process() {
    if (id == 0) return;
    Signal(SIGTERM);
    Finish();
}

void Process::WriteLine(std::string_view line) {
    fmt::print(input.get(), "{}\n", line);
    std::fflush(input.get());
}

std::string Process::ReadLine() {
    std::string line;
    for (int read = 0; (read = std::fgetc(output.get())) != EOF && read != '\n';) line += static_cast<char>(read);
    return line;
}

void Process::Signal(int number) const {
    if (id != 0) kill(id, number);
}

int Process::Finish() {
    input.reset();
    int status = 0;
    // With the id cleared, later signals cannot hit a reused process number.
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Errors() const {
    // Opening through /proc reads from the start without moving the child's write position.
    return ReadFile(fmt::format("/proc/self/fd/{}", fileno(errors.get()))).value_or("");
}

}  // namespace tanwick
