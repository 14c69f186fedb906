/*
 * Checks that an encoder told which rows changed gives the same bytes as encoding the whole
 * picture afresh. Each case encodes a gradient, then repaints one band of rows several times and
 * passes that band along with the same encoder, which works from what it kept of the frame before.
 * Each result is compared with encodeWhole and also decoded, so an error shared by both encoders
 * would still show up as a wrong picture.
 */
#include "Platform/Codec/IncrementalJpegEncoder.h"
#include "Platform/Codec/JpegDecoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace vistrel;

namespace {

// Rows are packed without padding, four bytes per pixel in BGRA order.
struct Picture {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;

    std::size_t stride() const { return static_cast<std::size_t>(width) * 4; }
    // In a picture 320 wide, at(2, 1) is byte 1 * 1280 + 2 * 4 = 1288. The coordinates are not
    // checked against the size.
    std::uint8_t* at(int x, int y)
    {
        return &pixels[static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4];
    }
};

// Smooth gradients, so that decoded pixels stay close to the painted ones.
Picture gradient(int width, int height)
{
    Picture picture { width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4) };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.at(x, y);
            // Divides by the width, so the last column stays just below full: at 320 wide, x = 319
            // gives 254.
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 128;
            p[3] = 255;
        }
    }
    return picture;
}

// A flat patch of `shade` over the middle third of the columns of the band.
void paintBand(Picture& picture, IncrementalJpegEncoder::RowBand band, std::uint8_t shade)
{
    // The band runs from first up to but not including first + count, so a count of 0 paints
    // nothing.
    for (int y = band.first; y < band.first + band.count; ++y) {
        for (int x = picture.width / 3; x < picture.width * 2 / 3; ++x) {
            std::uint8_t* p = picture.at(x, y);
            p[0] = shade;
            // Green runs against blue and red, so that the patch changes in colour as well as
            // brightness: shade 200 gives 200, 55, 200.
            p[1] = static_cast<std::uint8_t>(255 - shade);
            p[2] = shade;
        }
    }
}

std::vector<std::uint8_t> encodeWhole(const Picture& picture)
{
    // A new encoder has no earlier frame to reuse. The 85 must match the encoders in the tests, or
    // the bytes could not be compared.
    IncrementalJpegEncoder encoder(85);
    const std::span<const std::uint8_t> jpeg
        = encoder.encodeBgra(picture.pixels.data(), picture.width, picture.height, picture.stride(), {});
    return { jpeg.begin(), jpeg.end() };
}

// The mean difference of the decoded picture's colour channels from the painted ones.
double meanDecodedError(const std::vector<std::uint8_t>& jpeg, const Picture& picture)
{
    JpegDecoder decoder;
    std::vector<std::uint8_t> decoded(picture.pixels.size());
    EXPECT_EQ(decoder.decodeBgra(jpeg, decoded.data(), picture.width, picture.height, picture.stride()), JpegStatus::Ok)
        << decoder.errorMessage();
    double total = 0;
    // Every fourth byte is alpha and adds nothing, which is why the divisor below counts three
    // channels per pixel.
    for (std::size_t i = 0; i < decoded.size(); ++i)
        total += i % 4 == 3 ? 0 : std::abs(int(decoded[i]) - int(picture.pixels[i]));
    return total / (double(picture.width) * picture.height * 3);
}

struct BandCase {
    const char* name;
    int width;
    int height;
    IncrementalJpegEncoder::RowBand band;
};

// The bands are chosen for their place in the MCU grid. Rows 60 to 67 cross the boundary at 64,
// and 250 rows leave the last MCU row incomplete. Restart markers are numbered modulo 8, and rows
// 8 to 207 touch 13 MCU rows even at 16 lines each, so the numbers wrap around inside the band.
const BandCase kCases[] = {
    { "clock corner of a 1080p page", 1920, 1080, { 54, 216 } },
    { "first rows", 320, 240, { 0, 10 } },
    { "last, partial MCU row", 320, 250, { 241, 9 } },
    { "across two MCU rows", 320, 240, { 60, 8 } },
    { "more rows than restart numbers", 320, 240, { 8, 200 } },
    { "nothing changed", 320, 240, { 100, 0 } },
};

} // namespace

TEST(IncrementalJpegEncoder, SplicedFramesEqualAFullEncodeAndDecodeToThePicture)
{
    for (const BandCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Picture picture = gradient(c.width, c.height);
        // One encoder serves all four frames of a case, since splicing depends on the frame
        // before.
        IncrementalJpegEncoder encoder(85);
        std::span<const std::uint8_t> jpeg
            = encoder.encodeBgra(picture.pixels.data(), c.width, c.height, picture.stride(), {});
        ASSERT_FALSE(jpeg.empty());
        EXPECT_EQ(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()), encodeWhole(picture));
        EXPECT_LT(meanDecodedError({ jpeg.begin(), jpeg.end() }, picture), 3.0);
        // Successive frames, each changing the band again.
        for (const std::uint8_t shade : { 0, 200, 90 }) {
            // Only rows inside the band may change between two calls, because the band is all the
            // encoder is told about the difference.
            paintBand(picture, c.band, shade);
            jpeg = encoder.encodeBgra(picture.pixels.data(), c.width, c.height, picture.stride(), c.band);
            const std::vector<std::uint8_t> spliced(jpeg.begin(), jpeg.end());
            // With an empty band the result must still be a complete stream, equal to a full
            // encode of the unchanged picture.
            EXPECT_EQ(spliced, encodeWhole(picture)) << "shade " << int(shade);
            EXPECT_LT(meanDecodedError(spliced, picture), 3.0) << "shade " << int(shade);
        }
    }
}

TEST(IncrementalJpegEncoder, APictureOfAnotherSizeIsEncodedWhole)
{
    IncrementalJpegEncoder encoder(85);
    const Picture small = gradient(160, 120);
    ASSERT_FALSE(encoder.encodeBgra(small.pixels.data(), 160, 120, small.stride(), {}).empty());
    const Picture large = gradient(320, 240);
    const std::span<const std::uint8_t> jpeg
        = encoder.encodeBgra(large.pixels.data(), 320, 240, large.stride(), { 0, 16 });
    EXPECT_EQ(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()), encodeWhole(large));
}

TEST(IncrementalJpegEncoder, RefusesAPictureThatCannotBeEncoded)
{
    IncrementalJpegEncoder encoder(85);
    const Picture picture = gradient(64, 64);
    EXPECT_TRUE(encoder.encodeBgra(nullptr, 64, 64, 256, {}).empty());
    // A row of 64 pixels needs 256 bytes, so a stride of 100 would make rows overlap.
    EXPECT_TRUE(encoder.encodeBgra(picture.pixels.data(), 64, 64, 100, {}).empty());
    // Wider than JPEG allows: libjpeg's own error, caught.
    const Picture wide = gradient(70000, 1);
    // The frame header stores the width in 16 bits, which end at 65535.
    EXPECT_TRUE(encoder.encodeBgra(wide.pixels.data(), 70000, 1, wide.stride(), {}).empty());
}
