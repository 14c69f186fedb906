#pragma once

#include "Platform/Codec/TurboJpegHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace vistrel {

// Encodes 32-bit BGRA pictures as baseline JPEG (4:2:0, standard Huffman tables), as a camera's
// MJPEG stream would carry them. Not thread-safe: one encoder per thread or queue.
class JpegEncoder {
public:
    JpegEncoder();

    // quality 1–100. The JPEG stays valid until the next call; empty when the picture cannot be
    // encoded.
    std::span<const std::uint8_t> encodeBgra(
        const std::uint8_t* pixels, int width, int height, std::size_t strideBytes, int quality);

private:
    struct BufferRelease {
        void operator()(unsigned char* buffer) const;
    };

    TurboJpegHandle handle_;
    // Sized for the worst case of the last picture size, so TurboJPEG never reallocates it.
    std::unique_ptr<unsigned char, BufferRelease> buffer_;
    std::size_t capacity_ = 0;
};

} // namespace vistrel
