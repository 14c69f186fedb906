#pragma once

#include <cstddef>
#include <cstdint>

namespace vistrel::bench {

// Counts, while enabled, the memory blocks of at least `largeBytes` that the process allocates
// and the bytes that memcpy reads out of one watched range: together they show whether a frame
// is copied on the CPU on its way to the screen. Single-threaded use.
class CopyCounter {
public:
    static void watch(const void* begin, std::size_t size);
    static void setLargeAllocationSize(std::size_t largeBytes);
    static void setEnabled(bool enabled);
    static void reset();

    static std::uint64_t largeAllocations();
    static std::uint64_t bytesCopiedFromWatched();
};

} // namespace vistrel::bench
