#pragma once

#include <cstddef>

namespace tanwick {

/// The heap of the process, in bytes.
struct MemoryUse {
    static MemoryUse Measure();

    std::size_t allocated;
    /// Taken from the system, in use or not.
    std::size_t reserved;
};

}  // namespace tanwick
