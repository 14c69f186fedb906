#pragma once

#include "Platform/Codec/TurboJpegHandle.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vistrel {

struct JpegImageInfo {
    int width = 0;
    int height = 0;
};

enum class JpegStatus {
    Ok,
    // Not a JPEG stream, or one whose header or entropy-coded data cannot be decoded.
    Corrupt,
    // The destination does not match the frame's size.
    SizeMismatch,
};

// Decodes (Motion-)JPEG frames to 32-bit BGRA at their full size. Frames without Huffman tables,
// as many UVC cameras send them, are decoded with the standard tables. Not thread-safe: one
// decoder per thread or queue; the TurboJPEG handle and the scratch buffer are reused.
class JpegDecoder {
public:
    // No camera sends larger frames; a header claiming more is refused before anything is
    // allocated for it.
    static constexpr int kMaxDimension = 8192;

    JpegDecoder();

    // Corrupt for a stream whose header does not read, that claims more than kMaxDimension on
    // a side, or that lacks its end-of-image marker (a frame cut short).
    JpegStatus readHeader(std::span<const std::uint8_t> jpeg, JpegImageInfo& info);
    // Decodes into caller memory of height rows of strideBytes each (at least width * 4).
    JpegStatus decodeBgra(
        std::span<const std::uint8_t> jpeg, std::uint8_t* destination, int width, int height, std::size_t strideBytes);

    // The reason of the last failure, for logs.
    const std::string& errorMessage() const { return errorMessage_; }

private:
    // The stream itself, or a copy in scratch_ with the standard tables inserted.
    std::span<const std::uint8_t> withHuffmanTables(std::span<const std::uint8_t> jpeg);
    JpegStatus fail(JpegStatus status, std::string message);

    TurboJpegHandle handle_;
    std::vector<std::uint8_t> scratch_;
    std::string errorMessage_;
};

} // namespace vistrel
