/*
 * Sends messages to stderr and, while a Context exists, also keeps the latest ones in its
 * LogHistory. The terminal level filters only stderr; the history takes messages of every level.
 */
#include "engine/core/log.h"

#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/context.h"

namespace tanwick::Log {
namespace {

// Built on first use. The `_st` sink takes no lock of its own.
spdlog::logger& Terminal() {
    static spdlog::logger terminal = [] {
        spdlog::logger logger("tanwick", std::make_shared<spdlog::sinks::stderr_sink_st>());
        logger.set_pattern("%l: %v");
        logger.set_level(spdlog::level::err);
        return logger;
    }();
    return terminal;
}

spdlog::level::level_enum ToTerminalLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void SetTerminalLevel(LogLevel level) {
    Terminal().set_level(ToTerminalLevel(level));
}

void MuteTerminal() {
    Terminal().set_level(spdlog::level::off);
}

void Write(LogLevel level, std::string text) {
    // Must come before the text is moved into the history. A string view is logged as it stands,
    // so braces in it are not taken for placeholders.
    Terminal().log(ToTerminalLevel(level), spdlog::string_view_t(text));
    if (!Context::Exists()) return;

    auto& history = Global<LogHistory>();
    if (level == LogLevel::Error) ++history.errorCount;
    // Drops the oldest entry first, so the size never exceeds kCapacity.
    if (history.recent.size() == LogHistory::kCapacity) history.recent.pop_front();
    history.recent.push_back({level, std::move(text)});
}

// `error` must not be null, as rethrowing a null pointer is undefined. Only a FatalError sets
// sawFatalError.
void Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const FatalError& fatal) {
        Error("{}", fatal.what());
        if (Context::Exists()) Global<LogHistory>().sawFatalError = true;
    } catch (const std::exception& exception) {
        Error("Unhandled exception: {}", exception.what());
    } catch (...) {
        Error("Unhandled exception of an unknown type");
    }
}

}  // namespace tanwick::Log
