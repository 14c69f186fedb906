#pragma once

#include "Platform/Media/FourCharCode.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vistrel {

class PixelBuffer;
// Pixel buffers are shared by reference: the last holder to let go frees the memory or, for a
// pooled buffer, hands it back to its pool.
using PixelBufferRef = std::shared_ptr<PixelBuffer>;

// A 32-bit BGRA frame (bytes B, G, R, A in memory order, rows top to bottom) in one block of
// memory. Rows start on 64-byte boundaries so that GL uploads (GL_BGRA with GL_UNPACK_ROW_LENGTH),
// libyuv and FFmpeg frames can use the memory in place without a copy.
// Thread use: the object is immutable apart from its pixels; whoever writes the pixels (the
// renderer before handing the buffer on) must be done before other threads read them.
class PixelBuffer {
public:
    static constexpr std::size_t kRowAlignment = 64;

    // A buffer of its own (not pooled), uninitialised pixels; null when the size is not
    // positive or the memory cannot be had.
    static PixelBufferRef create(int width, int height);

    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytesPerRow() const { return bytesPerRow_; }
    std::size_t dataSize() const { return bytesPerRow_ * std::size_t(height_); }
    FourCharCode pixelFormatType() const { return MediaCode::kPixelFormatBGRA; }

    std::uint8_t* baseAddress() { return data_; }
    const std::uint8_t* baseAddress() const { return data_; }
    std::uint8_t* row(int y) { return data_ + bytesPerRow_ * std::size_t(y); }
    const std::uint8_t* row(int y) const { return data_ + bytesPerRow_ * std::size_t(y); }

    static std::size_t bytesPerRowForWidth(int width);

private:
    friend class PixelBufferPool;
    struct Memory {
        void operator()(std::uint8_t* data) const;
    };
    using Storage = std::unique_ptr<std::uint8_t, Memory>;

    static Storage allocate(int width, int height);
    PixelBuffer(int width, int height, Storage storage);
    Storage takeStorage();

    int width_;
    int height_;
    std::size_t bytesPerRow_;
    Storage storage_;
    std::uint8_t* data_;
};

} // namespace vistrel
