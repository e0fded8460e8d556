#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "bench/case.h"

namespace tanwick::bench {

/// The cases, each made when a benchmark first needs it, in folders under `scratch`.
class Cases {
public:
    Cases(std::filesystem::path program, std::filesystem::path scratch, std::filesystem::path assets)
        : program(std::move(program)), scratch(std::move(scratch)), assets(std::move(assets)) {}

    const Case& Of(MapSize size);
    std::filesystem::path Folder(MapSize size) const;
    const std::filesystem::path& Program() const { return program; }

    void NoteFailure() { hasFailed = true; }
    /// Whether a benchmark has failed.
    bool HasFailed() const { return hasFailed; }

private:
    std::filesystem::path program;
    std::filesystem::path scratch;
    std::filesystem::path assets;
    std::optional<Case> shipped;
    std::optional<Case> fourfold;
    bool hasFailed = false;
};

/// The benchmarks of the game's speed and memory on these cases.
void RegisterBenchmarks(Cases& cases);

/// What `tanwick-bench --resident-memory FOLDER` does in a process of its own, which never loads GL: plays the case
/// made in that folder and prints its resident memory in bytes.
int PrintResidentMemory(const std::filesystem::path& folder);

}  // namespace tanwick::bench
