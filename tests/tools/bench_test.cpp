#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/process.h"

namespace tanwick {
namespace {

// Briefly, so that the benchmarks keep working; their figures are not judged here.
TEST(BenchTest, RunsEveryBenchmarkOnce) {
    Process bench({"tanwick-bench", "--benchmark_min_time=0", "--benchmark_format=json"});
    std::string output;
    for (std::string line; !(line = bench.ReadLine()).empty();) output += line + '\n';
    ASSERT_EQ(bench.Finish(), 0) << bench.Errors();

    const nlohmann::json report = nlohmann::json::parse(output);
    std::vector<std::string> names;
    for (const nlohmann::json& run : report["benchmarks"]) {
        names.push_back(run["run_name"]);
        EXPECT_FALSE(run.value("error_occurred", false)) << run["name"] << ": " << run.value("error_message", "");
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"ResidentMemory/iterations:1", "LogicAndLayout", "LogicAndLayoutFourfold",
                                              "HeapAllocationsPerFrame", "DrawCallsZoomedOut", "WholeFrame",
                                              "LaunchToFirstFrame", "BuildLevelScene/manual_time"}));
}

TEST(BenchTest, RefusesAnUnknownOption) {
    Process bench({"tanwick-bench", "--benchmark_nonsense=1"});
    EXPECT_NE(bench.Finish(), 0);
    EXPECT_THAT(bench.Errors(), testing::HasSubstr("--benchmark_nonsense"));
}

}  // namespace
}  // namespace tanwick
