/*
 * Keeps a JPEG as a header plus one compressed segment per MCU row and rebuilds the stream from
 * them. encodeBgra() widens the changed band to whole MCU rows, encodeRows() compresses those as a
 * small picture into scratch_, takeSegments() cuts the result at its restart markers, and
 * assemble() joins header and segments again. This works because a restart marker resets the DC
 * prediction, so a segment does not depend on the row above it.
 */
#include "Platform/Codec/IncrementalJpegEncoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace vistrel {

namespace {

// 4:2:0 sampling: an MCU covers 16×16 pixels.
constexpr int kMcuRows = 16;
constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kRestart0 = 0xD0;

// libjpeg ends the process on an error unless its handler leaves by a long jump.
struct ErrorManager {
    // Must stay the first member: the error handler casts the library's pointer to it back to the
    // whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf exit;
};

// Writes the stream into a growing vector.
struct VectorDestination {
    // First member for the same reason: the callbacks cast compress->dest back to this struct.
    jpeg_destination_mgr manager;
    std::vector<std::uint8_t>* bytes;
};

constexpr std::size_t kDestinationChunk = 64 * 1024;

void initDestination(j_compress_ptr compress)
{
    auto* destination = reinterpret_cast<VectorDestination*>(compress->dest);
    destination->bytes->resize(kDestinationChunk);
    destination->manager.next_output_byte = destination->bytes->data();
    destination->manager.free_in_buffer = destination->bytes->size();
}

boolean growDestination(j_compress_ptr compress)
{
    auto* destination = reinterpret_cast<VectorDestination*>(compress->dest);
    // libjpeg asks for more room only once the whole buffer is full.
    const std::size_t used = destination->bytes->size();
    destination->bytes->resize(used * 2);
    // Growing may move the vector, so the write position is worked out again from data(). A full
    // 65536-byte buffer becomes 131072, with 65536 free from the middle on.
    destination->manager.next_output_byte = destination->bytes->data() + used;
    destination->manager.free_in_buffer = destination->bytes->size() - used;
    return TRUE;
}

void termDestination(j_compress_ptr compress)
{
    auto* destination = reinterpret_cast<VectorDestination*>(compress->dest);
    // Cuts off the unused tail, so that scratch_ ends with the end-of-image marker.
    destination->bytes->resize(destination->bytes->size() - destination->manager.free_in_buffer);
}

int mcuRowCount(int height)
{
    // Rounds up, so a partial last row counts: 1080 pixel rows give 1095 / 16 = 68 MCU rows.
    return (height + kMcuRows - 1) / kMcuRows;
}

} // namespace

IncrementalJpegEncoder::IncrementalJpegEncoder(int quality)
    : quality_(std::clamp(quality, 1, 100))
{
}

std::span<const std::uint8_t> IncrementalJpegEncoder::encodeBgra(
    const std::uint8_t* pixels, int width, int height, std::size_t strideBytes, RowBand changed)
{
    if (!pixels || width <= 0 || height <= 0 || strideBytes < static_cast<std::size_t>(width) * 4)
        return {};
    // Empty rows_ means there is no picture to splice into, either at the start or after a
    // failure.
    const bool whole = width != width_ || height != height_ || rows_.empty();
    int firstMcuRow = 0;
    int lastMcuRow = mcuRowCount(height) - 1;
    if (!whole) {
        const int first = std::clamp(changed.first, 0, height);
        const int end = std::clamp(changed.first + changed.count, first, height);
        if (first == end)
            return stream_;
        firstMcuRow = first / kMcuRows;
        lastMcuRow = (end - 1) / kMcuRows;
    }
    const int firstRow = firstMcuRow * kMcuRows;
    // Pixel rows 100 to 129 touch MCU rows 6 to 8, so encoding starts at row 96 and takes 144 - 96
    // = 48 rows. The min() keeps a partial last MCU row inside the picture.
    const int rowCount = std::min(height, (lastMcuRow + 1) * kMcuRows) - firstRow;
    if (whole) {
        width_ = 0;
        height_ = 0;
        rows_.assign(static_cast<std::size_t>(mcuRowCount(height)), {});
    }
    if (!encodeRows(pixels, width, firstRow, rowCount, strideBytes)
        || !takeSegments(firstMcuRow, lastMcuRow - firstMcuRow + 1, whole)) {
        // Some segments may already be replaced, so all are dropped and the next call encodes the
        // whole picture.
        rows_.clear();
        return {};
    }
    width_ = width;
    height_ = height;
    assemble();
    return stream_;
}

bool IncrementalJpegEncoder::encodeRows(
    const std::uint8_t* pixels, int width, int firstRow, int rowCount, std::size_t strideBytes)
{
    jpeg_compress_struct compress {};
    ErrorManager errors {};
    VectorDestination destination {};
    compress.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit
        = [](j_common_ptr common) { std::longjmp(reinterpret_cast<ErrorManager*>(common->err)->exit, 1); };
    errors.manager.output_message = [](j_common_ptr) {};
    // A libjpeg error in the calls below lands here. The struct was zeroed beforehand, so
    // destroying it also works if creation itself failed.
    if (setjmp(errors.exit)) {
        jpeg_destroy_compress(&compress);
        return false;
    }
    jpeg_create_compress(&compress);
    destination.manager.init_destination = &initDestination;
    destination.manager.empty_output_buffer = &growDestination;
    destination.manager.term_destination = &termDestination;
    destination.bytes = &scratch_;
    compress.dest = &destination.manager;
    compress.image_width = static_cast<JDIMENSION>(width);
    compress.image_height = static_cast<JDIMENSION>(rowCount);
    compress.input_components = 4;
    compress.in_color_space = JCS_EXT_BGRA;
    // Needs the input colour space set above. It resets the other parameters, so quality and
    // restart interval have to follow it.
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, quality_, TRUE);
    // One restart interval per MCU row is what lets takeSegments() find the row boundaries.
    compress.restart_in_rows = 1;
    jpeg_start_compress(&compress, TRUE);
    while (compress.next_scanline < compress.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            pixels + static_cast<std::size_t>(firstRow + static_cast<int>(compress.next_scanline)) * strideBytes);
        jpeg_write_scanlines(&compress, &row, 1);
    }
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);
    return true;
}

bool IncrementalJpegEncoder::takeSegments(int firstMcuRow, int mcuRows, bool keepHeader)
{
    const std::vector<std::uint8_t>& jpeg = scratch_;
    // Walk the marker segments up to the start of scan; its header ends where the data begins.
    std::size_t offset = 2;
    while (true) {
        if (offset + 4 > jpeg.size() || jpeg[offset] != kMarker)
            return false;
        const std::size_t length = (std::size_t { jpeg[offset + 2] } << 8) | jpeg[offset + 3];
        const bool scan = jpeg[offset + 1] == kStartOfScan;
        // The length counts its own two bytes but not the two marker bytes, hence the extra 2.
        offset += 2 + length;
        if (scan)
            break;
    }
    // Only a whole encode has the full picture height in its header; a band's header gives the
    // height of the band.
    if (keepHeader)
        header_.assign(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(offset));
    // In entropy-coded data a 0xFF byte is followed by 0x00; any other byte makes a marker.
    std::size_t row = static_cast<std::size_t>(firstMcuRow);
    std::size_t start = offset;
    for (std::size_t i = offset; i + 1 < jpeg.size(); ++i) {
        if (jpeg[i] != kMarker || jpeg[i + 1] == 0x00)
            continue;
        const std::uint8_t marker = jpeg[i + 1];
        const bool restart = (marker & 0xF8) == kRestart0;
        if (!restart && marker != kEndOfImage)
            return false;
        if (row >= static_cast<std::size_t>(firstMcuRow + mcuRows))
            return false;
        // The marker itself is not stored: a band's encode numbers its restarts from 0 again, so
        // assemble() writes new ones.
        rows_[row++].assign(
            jpeg.begin() + static_cast<std::ptrdiff_t>(start), jpeg.begin() + static_cast<std::ptrdiff_t>(i));
        // End of image must come exactly when the expected number of rows has been taken.
        if (!restart)
            return row == static_cast<std::size_t>(firstMcuRow + mcuRows);
        start = i + 2;
        ++i;
    }
    return false;
}

void IncrementalJpegEncoder::assemble()
{
    stream_.assign(header_.begin(), header_.end());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        stream_.insert(stream_.end(), rows_[row].begin(), rows_[row].end());
        stream_.push_back(kMarker);
        // Restart numbers cycle through 0 to 7, so row 9 is followed by 0xD1; the last row gets
        // the end-of-image marker instead.
        stream_.push_back(row + 1 < rows_.size() ? static_cast<std::uint8_t>(kRestart0 + row % 8) : kEndOfImage);
    }
}

} // namespace vistrel
