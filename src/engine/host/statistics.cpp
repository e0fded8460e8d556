/*
 * Measures the heap by adding directly mapped blocks to both allocator totals.
 */
#include "engine/host/statistics.h"

#include <malloc.h>

namespace tanwick {

MemoryUse MemoryUse::Measure() {
    const struct mallinfo2 heap = mallinfo2();
    return {heap.uordblks + heap.hblkhd, heap.arena + heap.hblkhd};
}

}  // namespace tanwick
