/*
 * Checks a JPEG frame and decodes it to BGRA with TurboJPEG. decodeBgra() goes through
 * readHeader() first, so size limits and the end marker are checked before any pixel is written,
 * then adds Huffman tables if the frame lacks them. Failures go through fail(), which keeps the
 * message and replaces the handle after corrupt data, so one bad frame does not spoil the next.
 */
#include "Platform/Codec/JpegDecoder.h"

#include "Platform/Codec/MjpegHuffmanTables.h"

#include <turbojpeg.h>

namespace vistrel {

namespace {

// A frame cut short on the bus decodes with only a warning and a grey lower part; its
// missing end-of-image marker gives it away. Cameras may pad a frame with zeros after it.
bool endsWithEndOfImage(std::span<const std::uint8_t> jpeg)
{
    std::size_t end = jpeg.size();
    while (end > 0 && jpeg[end - 1] == 0)
        --end;
    // For a 10-byte frame ending in FF D9 00 00, end stops at 8 and bytes 6 and 7 are compared.
    return end >= 2 && jpeg[end - 2] == 0xFF && jpeg[end - 1] == 0xD9;
}

} // namespace

JpegDecoder::JpegDecoder()
    : handle_(tjInitDecompress())
{
}

JpegStatus JpegDecoder::readHeader(std::span<const std::uint8_t> jpeg, JpegImageInfo& info)
{
    // fail() tries to create a new handle, so a later frame can still succeed after a failed
    // initialisation.
    if (!handle_)
        return fail(JpegStatus::Corrupt, "TurboJPEG could not be initialised");
    if (jpeg.empty())
        return fail(JpegStatus::Corrupt, "empty JPEG frame");
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle_.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width, &height,
            &subsampling, &colorspace)
        != 0)
        return fail(JpegStatus::Corrupt, tjGetErrorStr2(handle_.get()));
    // A side of 8192 passes, 8193 is refused.
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension)
        return fail(JpegStatus::Corrupt,
            "JPEG frame of " + std::to_string(width) + "x" + std::to_string(height) + " is larger than "
                + std::to_string(kMaxDimension) + "x" + std::to_string(kMaxDimension));
    if (!endsWithEndOfImage(jpeg))
        return fail(JpegStatus::Corrupt, "truncated JPEG frame");
    info = { width, height };
    return JpegStatus::Ok;
}

JpegStatus JpegDecoder::decodeBgra(
    std::span<const std::uint8_t> jpeg, std::uint8_t* destination, int width, int height, std::size_t strideBytes)
{
    JpegImageInfo info;
    if (const JpegStatus status = readHeader(jpeg, info); status != JpegStatus::Ok)
        return status;
    // The size must match exactly, since nothing is scaled here. A stride too short for the width
    // is reported as a mismatch too.
    if (info.width != width || info.height != height || strideBytes < static_cast<std::size_t>(width) * 4)
        return fail(JpegStatus::SizeMismatch,
            "JPEG frame of " + std::to_string(info.width) + "x" + std::to_string(info.height)
                + " does not fit a buffer of " + std::to_string(width) + "x" + std::to_string(height));
    const std::span<const std::uint8_t> stream = withHuffmanTables(jpeg);
    if (tjDecompress2(handle_.get(), stream.data(), static_cast<unsigned long>(stream.size()), destination, width,
            static_cast<int>(strideBytes), height, TJPF_BGRA, 0)
        != 0) {
        // Warnings (extraneous bytes, say) still leave a whole picture; broken data is fatal.
        if (tjGetErrorCode(handle_.get()) == TJERR_FATAL)
            return fail(JpegStatus::Corrupt, tjGetErrorStr2(handle_.get()));
    }
    return JpegStatus::Ok;
}

std::span<const std::uint8_t> JpegDecoder::withHuffmanTables(std::span<const std::uint8_t> jpeg)
{
    const std::optional<std::size_t> scan = scanOffsetLackingHuffmanTables(jpeg);
    if (!scan)
        return jpeg;
    const std::span<const std::uint8_t> tables = standardHuffmanTableSegment();
    // Clearing keeps the capacity, so frames of similar size reuse the memory. The returned span
    // points into scratch_ and holds until the next call that rebuilds it.
    scratch_.clear();
    scratch_.reserve(jpeg.size() + tables.size());
    scratch_.insert(scratch_.end(), jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(*scan));
    // The tables go directly before the start-of-scan marker, because a decoder needs them before
    // the compressed data begins.
    scratch_.insert(scratch_.end(), tables.begin(), tables.end());
    scratch_.insert(scratch_.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(*scan), jpeg.end());
    return scratch_;
}

JpegStatus JpegDecoder::fail(JpegStatus status, std::string message)
{
    // The message is already a string of its own here, so replacing the handle that supplied the
    // text cannot invalidate it.
    errorMessage_ = std::move(message);
    // TurboJPEG leaves a handle that failed mid-stream in a state that breaks the next frame.
    if (status == JpegStatus::Corrupt)
        handle_.reset(tjInitDecompress());
    return status;
}

} // namespace vistrel
