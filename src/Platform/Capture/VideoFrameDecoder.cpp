/*
 * Turns each captured frame into a BGRA pixel buffer, picking the path by media subtype:
 * compressed frames go through the JPEG decoder, the two raw layouts through libyuv. A path checks
 * sizes first, then takes a destination buffer from the pool, then converts, so a malformed frame
 * costs no buffer. Failures share one exit that stores the reason and returns null. The stored
 * reason is not cleared by a later success, so it has meaning just after a null result.
 */
#include "Platform/Capture/VideoFrameDecoder.h"

#include <libyuv/convert_argb.h>

#include <limits>

namespace vistrel {

namespace {
// Frames held by the consumer, the renderer and the one being decoded.
constexpr std::size_t kPooledBuffers = 4;
} // namespace

PixelBufferRef VideoFrameDecoder::decode(const CapturedVideoFrame& frame)
{
    switch (frame.mediaSubType) {
    case MediaCode::kVideoCodecJPEG_OpenDML: {
        JpegImageInfo info;
        // The header is read first because the destination is sized from it: a stream may leave
        // its own width and height at 0, and then the JPEG's size is the one that counts.
        if (jpeg_.readHeader(frame.data, info) != JpegStatus::Ok)
            return fail(jpeg_.errorMessage());
        // The stream's negotiated size, when it has one, is the only size a frame may have.
        if (frame.width > 0 && frame.height > 0 && (info.width != frame.width || info.height != frame.height))
            return fail("JPEG frame of " + std::to_string(info.width) + "x" + std::to_string(info.height)
                + " in a stream of " + std::to_string(frame.width) + "x" + std::to_string(frame.height));
        PixelBufferRef buffer = drawBuffer(info.width, info.height);
        if (!buffer)
            return fail("no pixel buffer");
        if (jpeg_.decodeBgra(frame.data, buffer->baseAddress(), info.width, info.height, buffer->bytesPerRow())
            != JpegStatus::Ok)
            return fail(jpeg_.errorMessage());
        return buffer;
    }
    case MediaCode::kPixelFormatYUY2:
    case MediaCode::kPixelFormatNV12: {
        const bool nv12 = frame.mediaSubType == MediaCode::kPixelFormatNV12;
        // Both formats share chroma between pixel pairs, so a width is even; a row of YUY2
        // takes two bytes a pixel, NV12's luma and chroma rows one. The stride comes from the
        // driver and is checked like the rest.
        if (frame.width <= 0 || frame.height <= 0 || frame.width % 2 != 0 || frame.width > JpegDecoder::kMaxDimension
            || frame.height > JpegDecoder::kMaxDimension)
            return fail("raw frame of " + std::to_string(frame.width) + "x" + std::to_string(frame.height));
        const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * (nv12 ? 1 : 2);
        // The upper bound is there because libyuv takes strides as int; a larger value would
        // change in the cast below.
        if (frame.bytesPerRow < rowBytes
            || frame.bytesPerRow > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            return fail("raw frame rows of " + std::to_string(frame.bytesPerRow) + " bytes for "
                + std::to_string(frame.width) + " pixels");
        const std::size_t rows = static_cast<std::size_t>(frame.height);
        // NV12 has one chroma row for two luma rows, rounded up for an odd height. With a stride
        // of 640, 480 rows need 640 * (480 + 240) = 460800 bytes, and 5 rows need 5 + 3 rows.
        // Padding counts in the last row too.
        const std::size_t needed = nv12 ? frame.bytesPerRow * (rows + (rows + 1) / 2) : frame.bytesPerRow * rows;
        if (frame.data.size() < needed)
            return fail("short raw frame of " + std::to_string(frame.data.size()) + " bytes");
        PixelBufferRef buffer = drawBuffer(frame.width, frame.height);
        if (!buffer)
            return fail("no pixel buffer");
        const int stride = static_cast<int>(frame.bytesPerRow);
        const int destinationStride = static_cast<int>(buffer->bytesPerRow());
        // libyuv names ARGB by the little-endian word, so its bytes lie in memory as B, G, R, A,
        // which is the pool's format. NV12's chroma plane starts right after the luma rows and has
        // the same stride.
        const int result = nv12
            ? libyuv::NV12ToARGB(frame.data.data(), stride, frame.data.data() + frame.bytesPerRow * rows, stride,
                buffer->baseAddress(), destinationStride, frame.width, frame.height)
            : libyuv::YUY2ToARGB(
                frame.data.data(), stride, buffer->baseAddress(), destinationStride, frame.width, frame.height);
        if (result != 0)
            return fail("libyuv conversion failed");
        return buffer;
    }
    default:
        return fail("unsupported media subtype " + fourCharCodeString(frame.mediaSubType));
    }
}

PixelBufferRef VideoFrameDecoder::drawBuffer(int width, int height)
{
    // The pool is kept while the size stays the same. A failed creation leaves it null, so the
    // next frame tries again.
    if (!pool_ || pool_->attributes().width != width || pool_->attributes().height != height)
        pool_ = PixelBufferPool::create({ width, height, MediaCode::kPixelFormatBGRA, kPooledBuffers });
    if (!pool_)
        return nullptr;
    return pool_->createPixelBuffer().buffer;
}

// Returns null so that decode() can store the reason and leave in one statement.
PixelBufferRef VideoFrameDecoder::fail(std::string message)
{
    errorMessage_ = std::move(message);
    return nullptr;
}

} // namespace vistrel
