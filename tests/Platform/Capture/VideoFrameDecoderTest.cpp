/*
 * Feeds synthetic JPEG, YUY2 and NV12 frames to a VideoFrameDecoder and checks which become 64x48
 * buffers and which are refused with a fitting error message. Two helpers make the JPEG data, one
 * by real encoding and one by falsifying the size in an encoded header, and frameOf wraps any data
 * with the size and stride that the stream claims. Each test keeps one decoder for all its cases,
 * so a refused frame must leave the decoder fit for the next one.
 */
#include "Platform/Capture/VideoFrameDecoder.h"
#include "Platform/Codec/JpegEncoder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vistrel;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

std::vector<std::uint8_t> grayJpeg(int width, int height)
{
    // Four bytes per pixel, all 0x80: at 64x48 that is 12288 bytes.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0x80);
    JpegEncoder encoder;
    const std::span<const std::uint8_t> jpeg
        = encoder.encodeBgra(pixels.data(), width, height, static_cast<std::size_t>(width) * 4, 80);
    // A span owns nothing, so the bytes are copied out while the encoder is still alive.
    return { jpeg.begin(), jpeg.end() };
}

// The same stream with another size written into its frame header (SOF0).
std::vector<std::uint8_t> claimingSize(std::vector<std::uint8_t> jpeg, int width, int height)
{
    // Starts behind the two-byte start marker; the bound keeps jpeg[i + 8], the last byte written,
    // inside the stream.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // After the marker come two length bytes and one precision byte, then height before
            // width, high byte first. Height 30837 is 0x7875, so 0x78 and 0x75 are written.
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no SOF0 marker";
    return jpeg;
}

CapturedVideoFrame frameOf(
    FourCharCode subType, int width, int height, std::size_t bytesPerRow, const std::vector<std::uint8_t>& data)
{
    return { subType, width, height, bytesPerRow, data, MediaTime::zero() };
}

} // namespace

TEST(VideoFrameDecoder, DecodesGoodFramesOfEachFormat)
{
    const std::vector<std::uint8_t> jpeg = grayJpeg(kWidth, kHeight);
    const std::vector<std::uint8_t> yuy2(static_cast<std::size_t>(kWidth) * 2 * kHeight, 0x80);
    // NV12 has a full luma plane and half as many bytes of interleaved chroma: 3072 + 1536 = 4608
    // bytes. YUY2 above takes two bytes per pixel, 6144 in all.
    const std::vector<std::uint8_t> nv12(static_cast<std::size_t>(kWidth) * kHeight * 3 / 2, 0x80);
    VideoFrameDecoder decoder;
    // The second JPEG case gives a stream size of 0x0, yet the buffer must still be 64x48, so the
    // size has to come from the JPEG header.
    for (const CapturedVideoFrame& frame : { frameOf(MediaCode::kVideoCodecJPEG_OpenDML, kWidth, kHeight, 0, jpeg),
             frameOf(MediaCode::kVideoCodecJPEG_OpenDML, 0, 0, 0, jpeg),
             frameOf(MediaCode::kPixelFormatYUY2, kWidth, kHeight, kWidth * 2, yuy2),
             frameOf(MediaCode::kPixelFormatNV12, kWidth, kHeight, kWidth, nv12) }) {
        const PixelBufferRef buffer = decoder.decode(frame);
        ASSERT_TRUE(buffer) << fourCharCodeString(frame.mediaSubType) << ": " << decoder.errorMessage();
        EXPECT_EQ(buffer->width(), kWidth);
        EXPECT_EQ(buffer->height(), kHeight);
    }
}

// Each of these once made the decoder allocate gigabytes or libyuv read past the frame.
TEST(VideoFrameDecoder, RefusesFramesThatDoNotMatchTheirStreamBeforeReadingThem)
{
    const std::vector<std::uint8_t> jpeg = grayJpeg(kWidth, kHeight);
    // Passed below with a stream size of 0x0, so that the size cap is what refuses it and not a
    // mismatch with the stream. At four bytes per pixel this picture would need about 3.7 GB.
    const std::vector<std::uint8_t> huge = claimingSize(jpeg, 30323, 30837);
    const std::vector<std::uint8_t> small = grayJpeg(kWidth / 2, kHeight / 2);
    const std::vector<std::uint8_t> headerOnly(jpeg.begin(), jpeg.begin() + 37);
    const std::vector<std::uint8_t> yuy2(static_cast<std::size_t>(kWidth) * 2 * kHeight, 0x80);
    const std::vector<std::uint8_t> nv12(static_cast<std::size_t>(kWidth) * kHeight * 3 / 2, 0x80);
    struct Case {
        const char* name;
        CapturedVideoFrame frame;
        // Text that the error message must contain, so that a frame refused for a different cause
        // fails the case.
        const char* reason;
    };
    // A YUY2 row of 64 pixels needs 128 bytes and gets a stride of 64; an NV12 row needs 64 and
    // gets 32. In the last case stride and data suffice for 16384x2, which leaves the width as the
    // ground for refusal.
    const Case cases[] = {
        { "JPEG claiming 30323x30837", frameOf(MediaCode::kVideoCodecJPEG_OpenDML, 0, 0, 0, huge),
            "larger than 8192x8192" },
        { "JPEG of another size than the stream",
            frameOf(MediaCode::kVideoCodecJPEG_OpenDML, kWidth, kHeight, 0, small), "in a stream of 64x48" },
        { "JPEG header without its data", frameOf(MediaCode::kVideoCodecJPEG_OpenDML, kWidth, kHeight, 0, headerOnly),
            "" },
        { "YUY2 stride below a row", frameOf(MediaCode::kPixelFormatYUY2, kWidth, kHeight, kWidth, yuy2), "rows of" },
        { "YUY2 stride 0", frameOf(MediaCode::kPixelFormatYUY2, kWidth, kHeight, 0, yuy2), "rows of" },
        { "YUY2 odd width", frameOf(MediaCode::kPixelFormatYUY2, kWidth - 1, kHeight, kWidth * 2, yuy2),
            "raw frame of" },
        { "NV12 stride below a row", frameOf(MediaCode::kPixelFormatNV12, kWidth, kHeight, kWidth / 2, nv12),
            "rows of" },
        { "NV12 stride 0", frameOf(MediaCode::kPixelFormatNV12, kWidth, kHeight, 0, nv12), "rows of" },
        { "NV12 odd width", frameOf(MediaCode::kPixelFormatNV12, kWidth - 1, kHeight, kWidth, nv12), "raw frame of" },
        { "raw frame beyond the size cap",
            frameOf(MediaCode::kPixelFormatYUY2, 16384, 2, 32768, std::vector<std::uint8_t>(65536 * 2)),
            "raw frame of" },
    };
    VideoFrameDecoder decoder;
    for (const Case& c : cases) {
        EXPECT_FALSE(decoder.decode(c.frame)) << c.name;
        EXPECT_NE(decoder.errorMessage().find(c.reason), std::string::npos) << c.name << ": " << decoder.errorMessage();
    }
    EXPECT_TRUE(decoder.decode(frameOf(MediaCode::kVideoCodecJPEG_OpenDML, kWidth, kHeight, 0, jpeg)))
        << "the decoder keeps working";
}
