#pragma once

#include "Platform/Media/PixelBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace vistrel {

// Result codes of the pool, numbered as the desktop media framework numbers them so that log
// lines and checks read the same.
enum class PixelBufferResult : std::int32_t {
    Success = 0,
    InvalidArgument = -6661,
    AllocationFailed = -6662,
    InvalidPixelFormat = -6680,
    WouldExceedAllocationThreshold = -6689,
};

// A recycling pool of equally sized BGRA buffers. A buffer drawn from the pool goes back to it
// when its last reference is released, so steady-state rendering allocates nothing.
// Thread-safe: buffers may be drawn and released on any thread; a buffer released after the pool
// is gone simply frees its memory.
class PixelBufferPool {
public:
    struct Attributes {
        int width = 0;
        int height = 0;
        FourCharCode pixelFormatType = MediaCode::kPixelFormatBGRA;
        // Buffers allocated when the pool is created and never aged out.
        std::size_t minimumBufferCount = 0;
    };

    // Per-draw options.
    struct AuxAttributes {
        // Refuse with WouldExceedAllocationThreshold instead of allocating when this many
        // buffers of the pool are already held by clients.
        std::optional<std::size_t> allocationThreshold;
    };

    struct Draw {
        PixelBufferResult result = PixelBufferResult::AllocationFailed;
        PixelBufferRef buffer;
    };

    // Null with InvalidArgument / InvalidPixelFormat / AllocationFailed in *result when the
    // attributes cannot be served (only BGRA is).
    static std::unique_ptr<PixelBufferPool> create(const Attributes& attributes, PixelBufferResult* result = nullptr);

    ~PixelBufferPool();
    PixelBufferPool(const PixelBufferPool&) = delete;
    PixelBufferPool& operator=(const PixelBufferPool&) = delete;

    // A free buffer, or a new one when none is free (subject to the aux threshold).
    Draw createPixelBuffer(const AuxAttributes& aux = {});

    const Attributes& attributes() const { return attributes_; }
    // Buffers waiting in the pool / held by clients now.
    std::size_t freeBufferCount() const;
    std::size_t outstandingBufferCount() const;

private:
    struct State;
    PixelBufferPool(const Attributes& attributes, std::shared_ptr<State> state);

    Attributes attributes_;
    std::shared_ptr<State> state_;
};

} // namespace vistrel
