/*
 * Allocates BGRA memory with padded rows, either for a standalone buffer through create() or for
 * the pool, which calls allocate() itself and later recovers the block with takeStorage().
 */
#include "Platform/Media/PixelBuffer.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace vistrel {

std::size_t PixelBuffer::bytesPerRowForWidth(int width)
{
    const std::size_t packed = std::size_t(width) * 4;
    // Rounds up to a multiple of 64: 17 pixels need 68 bytes and get 128.
    return (packed + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

void PixelBuffer::Memory::operator()(std::uint8_t* data) const
{
    std::free(data);
}

PixelBuffer::Storage PixelBuffer::allocate(int width, int height)
{
    constexpr int kMaxSide = 1 << 15;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return {};
    // The padded rows make size a multiple of the alignment, as aligned_alloc() requires.
    const std::size_t size = bytesPerRowForWidth(width) * std::size_t(height);
    return Storage(static_cast<std::uint8_t*>(std::aligned_alloc(kRowAlignment, size)));
}

PixelBufferRef PixelBuffer::create(int width, int height)
{
    Storage storage = allocate(width, height);
    if (!storage)
        return {};
    return PixelBufferRef(new PixelBuffer(width, height, std::move(storage)));
}

PixelBuffer::PixelBuffer(int width, int height, Storage storage)
    : width_(width)
    , height_(height)
    , bytesPerRow_(bytesPerRowForWidth(width))
    , storage_(std::move(storage))
    , data_(storage_.get())
{
}

PixelBuffer::~PixelBuffer() = default;

PixelBuffer::Storage PixelBuffer::takeStorage()
{
    // After this the buffer has no pixels and is only fit to be destroyed.
    data_ = nullptr;
    return std::move(storage_);
}

} // namespace vistrel
