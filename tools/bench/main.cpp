/*
 * Runs the benchmarks from the command line. The program's own options are parsed first and what
 * they leave over goes to Google Benchmark; then the cases get a folder, and the benchmarks are
 * registered on them and run. With `--resident-memory` it stops short of all that and measures one
 * case that is already made. A benchmark that fails makes the exit code a failure, as an error
 * does.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/benchmarks.h"
#include "engine/core/log.h"
#include "engine/host/folders.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFooter = R"(
The case is the largest level of the chain with every tile open and every building linked, the speed boost on, on the
headless host. Google Benchmark's own flags follow the options, for example:
  --benchmark_filter=REGEX          only the benchmarks whose names match
  --benchmark_min_time=SECONDS      the least time to measure each for
  --benchmark_repetitions=N
  --benchmark_format=console|json|csv
Software GL takes $LP_NUM_THREADS threads, 8 unless it is set.)";

/// The folder for the cases: a fresh one that is removed at the end, or the one that is asked for, which is kept.
class Scratch {
public:
    explicit Scratch(const std::string& asked) : isKept(!asked.empty()) {
        if (isKept) {
            path = fs::absolute(asked);
            if (fs::exists(path) && !fs::is_empty(path)) throw std::runtime_error(asked + " is not empty");
            fs::create_directories(path);
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "tanwick-bench-XXXXXX").string();
        // `mkdtemp` writes the real name over the X's in place, so afterwards `pattern` is the
        // path of the new folder.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
        path = pattern;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // Errors are dropped, since an exception leaving a destructor would end the program.
        std::error_code ignored;
        if (!isKept) fs::remove_all(path, ignored);
    }

    fs::path path;

private:
    bool isKept;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace tanwick;

    CLI::App commandLine("Measures the speed and the memory of Tanwick.", "tanwick-bench");
    std::string assets, kept, residentMemory;
    commandLine.add_option("--assets", assets, "Where the assets are; otherwise they are looked for near the program")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine.add_option("--cases", kept, "Make the cases in this empty folder and keep them, to look at them")
        ->option_text("DIR");
    // The benchmark of resident memory runs the program again with this, so that it measures a process without GL.
    commandLine.add_option("--resident-memory", residentMemory)->group("");
    // Without this, a flag meant for Google Benchmark would already be a parse error here.
    commandLine.allow_extras();
    commandLine.footer(kFooter);

    try {
        commandLine.parse(argc, argv);
        Log::SetTerminalLevel(LogLevel::Error);
        setenv("LP_NUM_THREADS", "8", 0);
        if (!residentMemory.empty()) return bench::PrintResidentMemory(residentMemory);

        std::vector<std::string> rest = commandLine.remaining();
        // These point into the strings of `rest`, which must outlive them. The program name comes
        // first, as in any `argv`.
        std::vector<char*> arguments{argv[0]};
        for (std::string& argument : rest) arguments.push_back(argument.data());
        int count = static_cast<int>(arguments.size());
        benchmark::Initialize(&count, arguments.data());
        // `Initialize` takes out the flags it knows and lowers `count`, so whatever is left after
        // the program name is known to neither parser.
        if (count > 1) {
            fmt::print(stderr, "tanwick-bench: unknown option {}\n", arguments[1]);
            return EXIT_FAILURE;
        }

        // Declared before `cases` and so destroyed after them: the folder is there for as long as
        // they are.
        const Scratch scratch(kept);
        // The link leads to the running program itself, whatever `argv[0]` says.
        bench::Cases cases(fs::read_symlink("/proc/self/exe"), scratch.path,
                           assets.empty() ? FindAssetsFolder() : fs::absolute(assets));
        bench::RegisterBenchmarks(cases);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return cases.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too. `Success` derives from `ParseError`, so it must be
        // caught first, or asking for help would count as a mistake.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "tanwick-bench: {}\n", error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tanwick-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
