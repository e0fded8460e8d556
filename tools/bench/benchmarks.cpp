/*
 * Measures frame times, heap allocations, draw calls, launch times and resident memory with Google
 * Benchmark. Cases makes a saved case when it is first asked for and keeps it for later
 * benchmarks; each benchmark that runs in this process plays one through a Session, set up before
 * the timed loop unless the launch itself is measured. An exception fails the one benchmark and is
 * noted in Cases, so the others still run. Resident memory is read in a child process, which
 * answers through a pipe.
 */
#include "bench/benchmarks.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "app/gameplay/core_behaviour.h"
#include "bench/heap_count.h"
#include "bench/session.h"
#include "engine/core/context.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/levels/scene_names.h"

// Handed to posix_spawn, so that the child gets this process's environment. POSIX leaves the
// declaration to the program.
extern char** environ;

namespace tanwick::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMebibyte = 1024.0 * 1024.0;
// 3600 frames, a minute at 60 a second; a launch that takes longer is given up.
constexpr int kLongestLaunchFrames = 60 * 60;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Renderer& MakeRenderer() {
    // Made first, so that it is the last to end.
    Global<OffscreenContext>();
    return Global<Renderer>();
}

/// Runs `body`, and turns what it throws into a failed benchmark, which the program's exit status tells of.
template <class Body>
void ReportingErrors(benchmark::State& state, Cases& cases, Body body) {
    try {
        body();
    } catch (const std::exception& error) {
        // The body's Session has already been destroyed by the unwinding here, so it does not
        // reach into the next benchmark. What does not derive from std::exception passes through.
        cases.NoteFailure();
        state.SkipWithError(error.what());
    }
}

void LogicAndLayout(benchmark::State& state, Cases& cases, MapSize size) {
    ReportingErrors(state, cases, [&] {
        const Case& played = cases.Of(size);
        Session session(played);
        session.WarmUp();
        // The clock starts with the loop, so making the case and warming up are not in the result.
        for (auto _ : state) session.Frame();
        state.counters["tiles"] = played.tiles;
    });
}

void HeapAllocationsPerFrame(benchmark::State& state, Cases& cases) {
    ReportingErrors(state, cases, [&] {
        Session session(cases.Of(MapSize::Shipped));
        session.WarmUp();
        // Read after the warm-up, so that what the first frames allocate once is left out. The
        // difference is divided by the iterations: 5000 allocations over 100 frames give 50.
        const std::uint64_t before = HeapAllocations();
        for (auto _ : state) session.Frame();
        state.counters["allocations"] =
            benchmark::Counter(static_cast<double>(HeapAllocations() - before), benchmark::Counter::kAvgIterations);
    });
}

void DrawCallsZoomedOut(benchmark::State& state, Cases& cases) {
    ReportingErrors(state, cases, [&] {
        Session session(cases.Of(MapSize::Shipped));
        session.WarmUp();
        session.ZoomOut();
        Renderer& renderer = MakeRenderer();
        double calls = 0;
        for (auto _ : state) {
            session.Frame();
            renderer.DrawToBitmap();
            // Added up frame by frame and averaged at the end: 100, 100 and 130 calls give 110.
            calls += renderer.DrawCalls();
        }
        state.counters["drawCalls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    });
}

/// The frame is read back into memory, which waits for the drawing to end.
void WholeFrame(benchmark::State& state, Cases& cases) {
    ReportingErrors(state, cases, [&] {
        Session session(cases.Of(MapSize::Shipped));
        session.WarmUp();
        Renderer& renderer = MakeRenderer();
        // One drawing ahead of the clock keeps the renderer's first-time work out of the average.
        renderer.DrawToBitmap();
        for (auto _ : state) {
            session.Frame();
            benchmark::DoNotOptimize(renderer.DrawToBitmap());
        }
    });
}

/// From nothing to the first picture: the application, the GL context and the renderer, the first scene's frame.
void LaunchToFirstFrame(benchmark::State& state, Cases& cases) {
    ReportingErrors(state, cases, [&] {
        const Case& played = cases.Of(MapSize::Shipped);
        for (auto _ : state) {
            // Made inside the loop, because its making is part of the launch. The optional lets it
            // be destroyed while the clock is paused.
            std::optional<Session> session(std::in_place, played);
            game::StartGame();
            session->Game().Step();
            benchmark::DoNotOptimize(MakeRenderer().DrawToBitmap());
            state.PauseTiming();
            session.reset();
            state.ResumeTiming();
        }
    });
}

/// The frames from the one that replaces the first scene by the level's to the one after which the level plays.
void BuildLevelScene(benchmark::State& state, Cases& cases) {
    ReportingErrors(state, cases, [&] {
        const Case& played = cases.Of(MapSize::Shipped);
        const auto isPlaying = [] {
            const auto* core = Scenes().FindComponent<game::CoreBehaviour>();
            return core && core->IsPlaying();
        };
        for (auto _ : state) {
            Session session(played);
            game::StartGame();
            double seconds = 0;
            for (int frame = 0; !isPlaying(); ++frame) {
                if (frame > kLongestLaunchFrames) throw std::runtime_error("the level did not start");
                // Noted before the frame and looked at again after it, so that the frame that
                // switches scenes counts too. If frame 12 switches and the level plays after frame
                // 40, frames 12 to 40 are added up and the earlier ones are not.
                const bool isBuilt = Scenes().ActiveName() == game::kGameplayScene;
                const Clock::time_point start = Clock::now();
                session.player.WaitFrames();
                if (isBuilt || Scenes().ActiveName() == game::kGameplayScene) seconds += SecondsSince(start);
            }
            // Goes with UseManualTime at the registration: the time reported is this sum, not that
            // of the whole loop.
            state.SetIterationTime(seconds);
        }
    });
}

// Reads until end of file, which comes only when every write end of the pipe is closed; a failed
// read ends it as well.
std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    return text;
}

/// In a process of its own, which has never loaded GL nor played another case.
void ResidentMemory(benchmark::State& state, Cases& cases) {
    ReportingErrors(state, cases, [&] {
        // Called for its effect on the disk: the child opens this folder, so the case must have
        // been made.
        cases.Of(MapSize::Shipped);
        double bytes = 0;
        for (auto _ : state) {
            int output[2];
            if (pipe(output) != 0) throw std::runtime_error("no pipe");
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // In the child, standard output becomes the pipe's write end, and the read end, which
            // it has no use for, is closed.
            posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&actions, output[0]);
            std::string program = cases.Program(), folder = cases.Folder(MapSize::Shipped);
            // posix_spawn wants writable char pointers with a null at the end, and the strings
            // behind them must live until it returns.
            char* arguments[] = {program.data(), const_cast<char*>("--resident-memory"), folder.data(), nullptr};
            pid_t child = 0;
            const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
            posix_spawn_file_actions_destroy(&actions);
            // Must come before the reading: while this process holds a write end itself, ReadAll
            // would wait forever.
            close(output[1]);
            const std::string answer = failed ? "" : ReadAll(output[0]);
            close(output[0]);
            int status = 0;
            // Waits after the reading, since a child stuck on a full pipe would never exit. When
            // the spawn failed there is no child to wait for.
            if (!failed) waitpid(child, &status, 0);
            if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.empty()) {
                throw std::runtime_error("the measuring process failed");
            }
            bytes = std::stod(answer);
        }
        state.counters["MiB"] = bytes / kMebibyte;
    });
}

std::size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The number follows the label and is in units of 1024 bytes: "VmRSS: 2048 kB" gives
        // 2097152. The conversion skips the blanks and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    throw std::runtime_error("/proc/self/status tells no resident memory");
}

}  // namespace

std::filesystem::path Cases::Folder(MapSize size) const {
    return scratch / (size == MapSize::Shipped ? "shipped" : "fourfold");
}

const Case& Cases::Of(MapSize size) {
    // A reference, so that the new case is stored in the member. It is made once, and the result
    // stays valid as long as this object does.
    std::optional<Case>& made = size == MapSize::Shipped ? shipped : fourfold;
    if (!made) made = MakeCase(size, Folder(size), assets);
    return *made;
}

// The arguments are stored until the benchmarks run, so cases goes in by reference and must
// outlive the run.
void RegisterBenchmarks(Cases& cases) {
    // One iteration, as each starts a whole process and only the last answer is kept.
    benchmark::RegisterBenchmark("ResidentMemory", ResidentMemory, std::ref(cases))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LogicAndLayout", LogicAndLayout, std::ref(cases), MapSize::Shipped)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LogicAndLayoutFourfold", LogicAndLayout, std::ref(cases), MapSize::Fourfold)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HeapAllocationsPerFrame", HeapAllocationsPerFrame, std::ref(cases))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DrawCallsZoomedOut", DrawCallsZoomedOut, std::ref(cases))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WholeFrame", WholeFrame, std::ref(cases))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LaunchToFirstFrame", LaunchToFirstFrame, std::ref(cases))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BuildLevelScene", BuildLevelScene, std::ref(cases))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The child's side of ResidentMemory. It must print nothing before the number, because the parent
// parses the output from its start. The session is still alive when the memory is read.
int PrintResidentMemory(const std::filesystem::path& folder) {
    Session session(SavedCase(folder));
    session.WarmUp();
    std::cout << ResidentBytes() << '\n';
    return 0;
}

}  // namespace tanwick::bench
