#include "CopyCounter.h"

#include <atomic>
#include <cstring>

// The benchmark replaces malloc and memcpy for the whole process (libraries included) to look at
// what the draw path does; both forward to the C library's own.
extern "C" void* __libc_malloc(std::size_t size) noexcept;

namespace vistrel::bench {

namespace {
std::atomic<bool> enabled { false };
std::atomic<std::size_t> largeBytesAtLeast { SIZE_MAX };
std::atomic<std::uint64_t> allocations { 0 };
std::atomic<std::uint64_t> copied { 0 };
std::atomic<const char*> watchedBegin { nullptr };
std::atomic<const char*> watchedEnd { nullptr };

void noteCopy(const void* source, std::size_t size)
{
    const char* begin = watchedBegin.load(std::memory_order_relaxed);
    const char* end = watchedEnd.load(std::memory_order_relaxed);
    const char* from = static_cast<const char*>(source);
    if (from >= begin && from < end)
        copied.fetch_add(size, std::memory_order_relaxed);
}
} // namespace

void CopyCounter::watch(const void* begin, std::size_t size)
{
    watchedBegin = static_cast<const char*>(begin);
    watchedEnd = static_cast<const char*>(begin) + size;
}

void CopyCounter::setLargeAllocationSize(std::size_t largeBytes)
{
    largeBytesAtLeast = largeBytes;
}

void CopyCounter::setEnabled(bool value)
{
    enabled = value;
}

void CopyCounter::reset()
{
    allocations = 0;
    copied = 0;
}

std::uint64_t CopyCounter::largeAllocations()
{
    return allocations;
}

std::uint64_t CopyCounter::bytesCopiedFromWatched()
{
    return copied;
}

} // namespace vistrel::bench

extern "C" void* malloc(std::size_t size) noexcept
{
    using namespace vistrel::bench;
    if (enabled.load(std::memory_order_relaxed) && size >= largeBytesAtLeast.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* memcpy(void* __restrict destination, const void* __restrict source, std::size_t size) noexcept
{
    using namespace vistrel::bench;
    if (enabled.load(std::memory_order_relaxed))
        noteCopy(source, size);
    // Through a pointer the compiler cannot see into: it would otherwise turn the memmove of
    // non-overlapping blocks back into a call of this very function.
    static void* (*const volatile forward)(void*, const void*, std::size_t) = std::memmove;
    return forward(destination, source, size);
}
