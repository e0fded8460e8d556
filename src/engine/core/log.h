#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace tanwick {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// What this run of the application has logged, whatever the terminal shows. Reached with `Global`.
struct LogHistory {
    static constexpr std::size_t kCapacity = 500;

    std::deque<LogLine> recent;
    int errorCount = 0;
    bool sawFatalError = false;
};

/// What the program cannot go on after. It is logged like any exception, and then the application stops.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Log {

/// Lines below this level are kept off the terminal; at first only errors are shown.
void SetTerminalLevel(LogLevel level);
void MuteTerminal();
void Write(LogLevel level, std::string text);
void Exception(const std::exception_ptr& error);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs a hook or a handler. What it throws is logged, and the frame goes on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace tanwick
