/*
 * Runs the engine for one test in a temporary data folder and turns errors left in the log into
 * test failures. The constructor fills the options before it starts the application, which is
 * built from them. The log is checked whenever an application is killed, so also at a restart and
 * at the end of the test; expected errors must be claimed before that.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/host/folders.h"

namespace tanwick {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tanwick-test-XXXXXX";
    // The X's are replaced inside the string itself, so afterwards it holds the path of the new
    // folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    return pattern;
}

bool Contains(const LogLine& line, std::string_view part) {
    return line.text.find(part) != std::string::npos;
}

std::string LoggedErrors() {
    std::string errors;
    for (const LogLine& line : Global<LogHistory>().recent) {
        if (line.level == LogLevel::Error) errors += "\n  " + line.text;
    }
    return errors;
}

}  // namespace

EngineTest::EngineTest() {
    Log::MuteTerminal();
    options.dataDir = MakeTemporaryFolder();
    options.assetsDir = FindAssetsFolder();
    StartApplication();
}

EngineTest::~EngineTest() {
    EndLife();
    // The application must be gone before its data folder is removed.
    KillApplication();
    std::filesystem::remove_all(options.dataDir);
}

void EngineTest::StartApplication() {
    KillApplication();
    application.emplace(host, options);
}

void EngineTest::KillApplication() {
    if (!application) return;
    // The scenes are shut down before the count is read, so errors logged during the shutdown fail
    // the test too.
    Scenes().Shutdown();
    EXPECT_EQ(Global<LogHistory>().errorCount, 0) << "The test does not expect these errors:" << LoggedErrors();
    application.reset();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    const double deadline = host.RealSeconds() + limit.count();
    // The condition is asked before the time, so one that already holds runs no frame, and one
    // that comes true in the frame that reaches the deadline still counts.
    while (!condition()) {
        if (host.RealSeconds() >= deadline) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(std::string_view pathOrText) {
    if (player.Tap(pathOrText)) return;
    std::string seen;
    for (const VisibleItem& item : ListVisibleItems()) {
        seen += fmt::format("\n  {} \"{}\"{}", item.path, item.text, item.tappable ? " (tappable)" : "");
    }
    ADD_FAILURE() << "Cannot tap \"" << pathOrText << "\". On the screen:" << seen;
}

bool EngineTest::Logged(std::string_view part) {
    return std::ranges::any_of(Global<LogHistory>().recent, [&](const LogLine& line) { return Contains(line, part); });
}

int EngineTest::TimesLogged(LogLevel level, std::string_view part) {
    return static_cast<int>(std::ranges::count_if(
        Global<LogHistory>().recent, [&](const LogLine& line) { return line.level == level && Contains(line, part); }));
}

void EngineTest::ExpectError(std::string_view part) {
    auto& history = Global<LogHistory>();
    // Claimed lines leave the history and the count together: of three errors with two matching,
    // one remains and fails the test at the next kill.
    const auto claimed = std::erase_if(
        history.recent, [&](const LogLine& line) { return line.level == LogLevel::Error && Contains(line, part); });
    history.errorCount -= static_cast<int>(claimed);
    EXPECT_GT(claimed, 0U) << "No error was logged that contains: " << part;
}

void EngineTest::WriteDataFile(const std::string& name, std::string_view text) const {
    std::ofstream(options.dataDir / name, std::ios::binary) << text;
}

std::string EngineTest::ReadDataFile(const std::string& name) const {
    std::ostringstream text;
    // A file that cannot be opened gives an empty text, the same as an empty file.
    text << std::ifstream(options.dataDir / name, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace tanwick
