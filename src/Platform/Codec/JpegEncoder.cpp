/*
 * Compresses BGRA pictures with TurboJPEG into one buffer that is kept between calls and grows
 * only when a picture needs a larger worst-case size.
 */
#include "Platform/Codec/JpegEncoder.h"

#include <turbojpeg.h>

#include <algorithm>

namespace vistrel {

void JpegEncoder::BufferRelease::operator()(unsigned char* buffer) const
{
    tjFree(buffer);
}

JpegEncoder::JpegEncoder()
    : handle_(tjInitCompress())
{
}

std::span<const std::uint8_t> JpegEncoder::encodeBgra(
    const std::uint8_t* pixels, int width, int height, std::size_t strideBytes, int quality)
{
    if (!handle_ || !pixels || width <= 0 || height <= 0 || strideBytes < static_cast<std::size_t>(width) * 4)
        return {};
    const std::size_t bound = tjBufSize(width, height, TJSAMP_420);
    if (capacity_ < bound) {
        buffer_.reset(tjAlloc(static_cast<int>(bound)));
        // After a failed allocation the capacity is 0, so the next call tries again.
        capacity_ = buffer_ ? bound : 0;
        if (!buffer_)
            return {};
    }
    unsigned char* destination = buffer_.get();
    // Goes in as the buffer's capacity and comes back as the JPEG's length, which bounds the
    // returned span.
    unsigned long size = static_cast<unsigned long>(capacity_);
    if (tjCompress2(handle_.get(), pixels, width, static_cast<int>(strideBytes), height, TJPF_BGRA, &destination, &size,
            TJSAMP_420, std::clamp(quality, 1, 100), TJFLAG_NOREALLOC)
        != 0)
        return {};
    return { buffer_.get(), size };
}

} // namespace vistrel
