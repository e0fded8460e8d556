/*
 * Declares the shared options on a CLI11 App and wraps a program in one sequence: parse, set the
 * log level, catch quit signals, settle the folders, lock the data folder, call the program. The
 * options write into members, so their values count only once parse has returned.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/folders.h"
#include "engine/host/quit_signals.h"

namespace tanwick::game {
namespace {

// Both bounds are inclusive and hold for width and height alike.
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

Vec2Int ParseSize(const std::string& text) {
    std::istringstream stream(text);
    Vec2Int size{0};
    char by = 0;
    stream >> size.x >> by >> size.y;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // "540x960" reads as 540, 'x' and 960. The eof test turns away trailing text, as in
    // "540x960px", and the range turns away "100x960", since 100 is below 120.
    if (stream && stream.eof() && by == 'x' && fits(size.x) && fits(size.y)) return size;
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not WIDTHxHEIGHT, each from {} to {}", text, kSmallestSide, kLargestSide));
}

}  // namespace

CommandLine::CommandLine(std::string name, std::string description) : App(std::move(description), std::move(name)) {
    add_option("--data-dir", dataDir, "Where the game is saved; otherwise tanwick/ under $XDG_DATA_HOME")
        ->option_text("DIR");
    add_option("--assets", assetsDir, "Where the assets are; otherwise they are looked for near the program")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    // A callback, because the text has to go through ParseSize. Without the option, screenSize
    // keeps its default.
    add_option_function<std::string>(
        "--size", [this](const std::string& text) { screenSize = ParseSize(text); }, "The size of the screen")
        ->option_text("540x960");
    add_flag("--verbose", verbose, "Log everything, not only errors");
    set_version_flag("--version", fmt::format("{} {}", get_name(), ApplicationVersion()));
}

int CommandLine::Run(int argc, char** argv, const std::function<int(const ApplicationOptions&)>& program) {
    namespace fs = std::filesystem;
    try {
        parse(argc, argv);
        if (verbose) Log::SetTerminalLevel(LogLevel::Debug);
        QuitSignals::Catch();

        const ApplicationOptions options{
            .dataDir = dataDir.empty() ? DefaultDataFolder() : fs::absolute(dataDir),
            .assetsDir = assetsDir.empty() ? FindAssetsFolder() : fs::absolute(assetsDir),
        };
        // A named local, so that it lives until program has returned.
        const DataFolderLock lock(options.dataDir);
        return program(options);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports --help and --version by throwing; exit prints the text and returns zero.
        // This handler must come first, since CLI::Success is itself a std::exception.
        return exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tanwick::game
