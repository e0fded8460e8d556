#pragma once

#include <cstdint>

namespace tanwick::bench {

/// How often `operator new` has been called in this process, by any thread.
std::uint64_t HeapAllocations();

}  // namespace tanwick::bench
