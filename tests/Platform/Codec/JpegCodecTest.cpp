/*
 * Sends a gradient through JpegEncoder and JpegDecoder and compares the result with the painted
 * pixels, then repeats the decoding with streams altered on purpose. The alterations cover missing
 * Huffman tables, noise, a broken header, a cut-off stream, a wrong size and trailing zeros.
 * Decoders are reused within a test, so that anything left over from one frame would show in the
 * next.
 */
#include "Platform/Codec/JpegDecoder.h"
#include "Platform/Codec/JpegEncoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

// Smooth gradients survive JPEG's loss closely, so decoded pixels can be checked against them.
std::vector<std::uint8_t> gradient(int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Packed rows: at 96 wide, pixel (1, 2) starts at byte (2 * 96 + 1) * 4 = 772.
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 128;
            p[3] = 255;
        }
    }
    return pixels;
}

std::vector<std::uint8_t> encodedGradient()
{
    JpegEncoder encoder;
    const std::vector<std::uint8_t> pixels = gradient(kWidth, kHeight);
    const std::span<const std::uint8_t> jpeg = encoder.encodeBgra(pixels.data(), kWidth, kHeight, kWidth * 4, 90);
    return { jpeg.begin(), jpeg.end() };
}

// The stream without its DHT segments, as many UVC cameras send their frames.
std::vector<std::uint8_t> withoutHuffmanTables(const std::vector<std::uint8_t>& jpeg)
{
    // The start marker is copied by itself because, unlike the segments after it, it carries no
    // length.
    std::vector<std::uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    std::size_t offset = 2;
    // Walks from segment to segment and stops at the start of scan (0xDA), since the compressed
    // data behind it is not divided into segments with lengths.
    while (offset + 4 <= jpeg.size() && jpeg[offset + 1] != 0xDA) {
        // The length is stored high byte first and counts its own two bytes but not the marker's.
        // Bytes 00 10 mean 16, so that segment takes 18 bytes in all.
        const std::size_t length = (std::size_t { jpeg[offset + 2] } << 8) | jpeg[offset + 3];
        if (jpeg[offset + 1] != 0xC4)
            out.insert(out.end(), jpeg.begin() + offset, jpeg.begin() + offset + 2 + length);
        offset += 2 + length;
    }
    // The scan is copied unchanged. It can still be decoded only if the decoder supplies the same
    // tables that were dropped.
    out.insert(out.end(), jpeg.begin() + offset, jpeg.end());
    return out;
}

// Expects success and a picture of exactly kWidth by kHeight; a failure is reported, but the
// pixels are returned all the same.
std::vector<std::uint8_t> decode(JpegDecoder& decoder, const std::vector<std::uint8_t>& jpeg)
{
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    EXPECT_EQ(decoder.decodeBgra(jpeg, pixels.data(), kWidth, kHeight, kWidth * 4), JpegStatus::Ok)
        << decoder.errorMessage();
    return pixels;
}

} // namespace

TEST(JpegCodec, DecodesToBgraAtFullSizeIntoAWiderStride)
{
    const std::vector<std::uint8_t> jpeg = encodedGradient();
    ASSERT_FALSE(jpeg.empty());
    JpegDecoder decoder;
    JpegImageInfo info;
    ASSERT_EQ(decoder.readHeader(jpeg, info), JpegStatus::Ok);
    EXPECT_EQ(info.width, kWidth);
    EXPECT_EQ(info.height, kHeight);

    // A row takes 384 bytes and the stride is 448. The 64 bytes between rows are filled with 0xAB,
    // so any write to them can be seen.
    const std::size_t stride = kWidth * 4 + 64;
    std::vector<std::uint8_t> pixels(stride * kHeight, 0xAB);
    ASSERT_EQ(decoder.decodeBgra(jpeg, pixels.data(), kWidth, kHeight, stride), JpegStatus::Ok);
    const std::vector<std::uint8_t> expected = gradient(kWidth, kHeight);
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        // Alpha is compared too, so the decoder has to fill it with about 255.
        for (int i = 0; i < kWidth * 4; ++i)
            worst = std::max(worst, std::abs(pixels[y * stride + i] - expected[y * kWidth * 4 + i]));
        for (std::size_t i = kWidth * 4; i < stride; ++i)
            ASSERT_EQ(pixels[y * stride + i], 0xAB) << "row padding was written";
    }
    EXPECT_LE(worst, 8);
}

TEST(JpegCodec, DecodesFramesWithoutHuffmanTablesWithTheStandardOnes)
{
    const std::vector<std::uint8_t> jpeg = encodedGradient();
    const std::vector<std::uint8_t> stripped = withoutHuffmanTables(jpeg);
    // Makes sure that tables were really removed; otherwise the comparison below would match a
    // stream with itself.
    ASSERT_LT(stripped.size(), jpeg.size());
    JpegDecoder decoder;
    const std::vector<std::uint8_t> reference = decode(decoder, jpeg);
    // Exact equality is fair here: the scan is the same, so the same tables must give the same
    // pixels.
    EXPECT_EQ(decode(decoder, stripped), reference);
    // The decoder's scratch copy is reused; the next frame with tables is unaffected.
    EXPECT_EQ(decode(decoder, jpeg), reference);
}

TEST(JpegCodec, RejectsBadFramesAndKeepsWorking)
{
    const std::vector<std::uint8_t> jpeg = encodedGradient();
    std::vector<std::uint8_t> noise(jpeg.size());
    // Repeatable noise with values from 0 to 250. It begins 0, 138, so it lacks the JPEG start
    // marker.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    // Keeps the start marker and overwrites the bytes behind it, so the failure comes while
    // parsing the header and not at the first check.
    std::vector<std::uint8_t> brokenHeader = jpeg;
    for (std::size_t i = 2; i < 40 && i < brokenHeader.size(); ++i)
        brokenHeader[i] = 0xFF;
    // Half a stream has to count as corrupt, even though part of the picture could be decoded from
    // it.
    const std::vector<std::uint8_t> truncated(jpeg.begin(), jpeg.begin() + jpeg.size() / 2);
    std::vector<std::uint8_t> padded = jpeg;
    padded.resize(jpeg.size() + 100, 0);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
        int width;
        JpegStatus expected;
    };
    const Case cases[] = {
        { "empty", {}, kWidth, JpegStatus::Corrupt },
        { "noise", noise, kWidth, JpegStatus::Corrupt },
        { "broken header", brokenHeader, kWidth, JpegStatus::Corrupt },
        { "truncated", truncated, kWidth, JpegStatus::Corrupt },
        { "wrong size", jpeg, kWidth / 2, JpegStatus::SizeMismatch },
        { "zero padding after the end", padded, kWidth, JpegStatus::Ok },
    };
    JpegDecoder decoder;
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    for (const Case& c : cases) {
        // Only the width varies. The mismatch case asks for 48 columns of a 96-column picture,
        // while buffer and stride stay large enough for either.
        EXPECT_EQ(decoder.decodeBgra(c.data, pixels.data(), c.width, kHeight, kWidth * 4), c.expected) << c.name;
        if (c.expected != JpegStatus::Ok) {
            EXPECT_FALSE(decoder.errorMessage().empty()) << c.name;
        }
    }
    // The handle survives the failures.
    decode(decoder, jpeg);
}

TEST(JpegCodec, EncoderRejectsImpossiblePictures)
{
    JpegEncoder encoder;
    const std::vector<std::uint8_t> pixels = gradient(8, 8);
    EXPECT_TRUE(encoder.encodeBgra(pixels.data(), 8, 8, 16, 90).empty()); // stride below width * 4
    EXPECT_TRUE(encoder.encodeBgra(nullptr, 8, 8, 32, 90).empty());
    // The same pixels with a valid stride of 8 * 4 = 32 succeed, so the refusals above come from
    // the arguments and leave the encoder usable.
    EXPECT_FALSE(encoder.encodeBgra(pixels.data(), 8, 8, 32, 90).empty());
}
