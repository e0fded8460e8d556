/*
 * Runs the benchmark program as a child process and judges it by its output and exit status. One
 * test parses the JSON report and looks for known benchmark names; the other passes a bad option
 * and then an empty asset folder. Where the output matters, it is read before Finish is called, so
 * that a full pipe cannot stall the child.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/process.h"

namespace tanwick {
namespace {

// Briefly, so that the benchmarks keep working; their figures are not judged here.
TEST(BenchTest, RunsEveryBenchmarkOnce) {
    Process bench({"tanwick-bench", "--benchmark_min_time=0", "--benchmark_format=json"});
    std::string output;
    // ReadLine drops the line feed, so it is put back; an empty line ends the loop just as the end
    // of the output does.
    for (std::string line; !(line = bench.ReadLine()).empty();) output += line + '\n';
    ASSERT_EQ(bench.Finish(), 0) << bench.Errors();

    const nlohmann::json report = nlohmann::json::parse(output);
    std::vector<std::string> names;
    for (const nlohmann::json& run : report["benchmarks"]) {
        names.push_back(run["run_name"]);
        // A run without the error fields falls back to these defaults and passes.
        EXPECT_FALSE(run.value("error_occurred", false)) << run["name"] << ": " << run.value("error_message", "");
    }
    // Further benchmarks may be added freely, but renaming or dropping one of these fails the
    // test.
    EXPECT_THAT(names, testing::IsSupersetOf({"ResidentMemory/iterations:1", "LogicAndLayout", "LogicAndLayoutFourfold",
                                              "HeapAllocationsPerFrame", "DrawCallsZoomedOut", "WholeFrame",
                                              "LaunchToFirstFrame", "BuildLevelScene/manual_time"}));
}

TEST(BenchTest, FailsOnABadOptionAndOnAssetsItCannotUse) {
    Process unknown({"tanwick-bench", "--benchmark_nonsense=1"});
    EXPECT_NE(unknown.Finish(), 0);
    EXPECT_THAT(unknown.Errors(), testing::HasSubstr("--benchmark_nonsense"));

    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tanwick-bench-no-assets";
    // This also succeeds when an earlier run has left the folder behind.
    std::filesystem::create_directories(empty);
    Process unusable({"tanwick-bench", "--assets", empty.string(), "--benchmark_filter=^LogicAndLayout$"});
    std::string output;
    for (std::string line; !(line = unusable.ReadLine()).empty();) output += line + '\n';
    EXPECT_NE(unusable.Finish(), 0);
    EXPECT_THAT(output, testing::HasSubstr("levelChain.json"));
}

}  // namespace
}  // namespace tanwick
