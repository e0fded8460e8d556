/*
 * Counts heap allocations by replacing the global operators for the whole program. Each form of
 * `new` ends in `Allocate`, which adds one to a shared atomic counter and takes memory from the C
 * library, and each form of `delete` gives it back with `free`. The difference between two
 * readings of `HeapAllocations` is the number of calls in between.
 */
#include "bench/heap_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every form of `operator new` is replaced by one that counts, and every `operator delete` to match it.

namespace {

std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = 0) {
    // Relaxed is enough, as the counter orders no other memory. It is raised before the attempt,
    // so a failed allocation counts too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which `AllocateOrThrow` would take for a lack of memory.
    if (size == 0) size = 1;
    // The size is rounded up to a multiple of the alignment for `aligned_alloc`: 100 bytes at 64
    // become (100 + 63) / 64 * 64 = 128. An alignment of 0 means that none was asked for.
    void* memory = alignment == 0 ? std::malloc(size)
                                  : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* memory = Allocate(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace tanwick::bench {

std::uint64_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace tanwick::bench

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms pass a null on to the caller, since an exception leaving a `noexcept` function
// would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

// `free` takes memory from `malloc` and `aligned_alloc` alike, so no form needs the size or the
// alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
