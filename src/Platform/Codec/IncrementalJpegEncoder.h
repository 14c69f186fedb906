#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vistrel {

// Encodes a run of 32-bit BGRA pictures that change only in a band of rows from one to the next
// (a clock over a still page) as baseline JPEG (4:2:0, standard Huffman tables). The stream has a
// restart marker after every MCU row, so each row's entropy-coded segment stands on its own:
// after the first picture only the rows touching the changed band are encoded again and spliced
// into the previous stream. The result is the same stream a full encode would give. Not
// thread-safe: one encoder per thread or queue.
class IncrementalJpegEncoder {
public:
    // The pixel rows [first, first + count) of a picture.
    struct RowBand {
        int first = 0;
        int count = 0;
    };

    explicit IncrementalJpegEncoder(int quality);
    IncrementalJpegEncoder(const IncrementalJpegEncoder&) = delete;
    IncrementalJpegEncoder& operator=(const IncrementalJpegEncoder&) = delete;

    // `changed` holds every pixel that differs from the previous picture; the first picture, or
    // one of another size, is encoded whole. The JPEG stays valid until the next call; empty when
    // the picture cannot be encoded.
    std::span<const std::uint8_t> encodeBgra(
        const std::uint8_t* pixels, int width, int height, std::size_t strideBytes, RowBand changed);

private:
    // Encodes pixel rows [firstRow, firstRow + rowCount) as a picture of their own into scratch_.
    bool encodeRows(const std::uint8_t* pixels, int width, int firstRow, int rowCount, std::size_t strideBytes);
    // Splits scratch_ into its header and the segments of its `mcuRows` rows, stored from MCU row
    // `firstMcuRow`.
    bool takeSegments(int firstMcuRow, int mcuRows, bool keepHeader);
    void assemble();

    const int quality_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> scratch_;
    // Everything up to the entropy-coded data of the whole picture.
    std::vector<std::uint8_t> header_;
    // One entropy-coded segment per MCU row, without its restart marker.
    std::vector<std::vector<std::uint8_t>> rows_;
    std::vector<std::uint8_t> stream_;
};

} // namespace vistrel
