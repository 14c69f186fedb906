/*
 * Feeds hand-built USB Video Class descriptor bytes to UVCParseDescriptors and checks the version,
 * unit ids, formats and frames that come out. Two helpers assemble the bytes of a control and a
 * streaming interface, including frames with listed intervals, with an interval range and with
 * damaged lengths. Every descriptor starts with its own length and the parser steps from one to
 * the next by it, so a change to the bytes must keep that first byte in step.
 */
#include "UVC/UVCDescriptors.h"

#include "UVC/UVCVideoFormat.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Fills the bit rates and the buffer size of a frame descriptor, three four-byte fields the tests
// do not check.
const Bytes kZeros12(12, 0);

// A camera terminal, a processing unit and two extension units (ids 4 and 6).
Bytes controlInterface()
{
    const Bytes header { 0x0D, 0x24, 0x01, 0x10, 0x01, 0x4D, 0x00, 0x80, 0xC3, 0xC9, 0x01, 0x01, 0x01 };
    const Bytes camera { 0x12, 0x24, 0x02, 0x01, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x0A,
        0x00, 0x00 };
    const Bytes processing { 0x0B, 0x24, 0x05, 0x02, 0x01, 0x00, 0x00, 0x02, 0x7F, 0x15, 0x00 };
    Bytes extension { 0x1A, 0x24, 0x06, 0x04 };
    extension.insert(extension.end(), 16, 0xAB);
    extension.insert(extension.end(), { 0x08, 0x01, 0x02, 0x01, 0xFF, 0x00 });
    Bytes second = extension;
    // Byte 3 is the unit id; the copy differs from the first extension unit in nothing else.
    second[3] = 0x06;
    const Bytes output { 0x09, 0x24, 0x03, 0x05, 0x01, 0x01, 0x00, 0x04, 0x00 };
    return concat({ header, camera, processing, extension, second, output });
}

Bytes streamingInterface()
{
    const Bytes inputHeader { 0x0E, 0x24, 0x01, 0x01, 0x4D, 0x00, 0x81, 0x00, 0x05, 0x02, 0x00, 0x00, 0x01, 0x00 };
    const Bytes mjpegFormat { 0x0B, 0x24, 0x06, 0x01, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00 };
    // The length 0x22 is 34 bytes: 9 + 12 + 13. After the default interval comes the count 2, then
    // two intervals in units of 100 ns: 15 16 05 00 is 333333 (30 fps) and 2A 2C 0A 00 is 666666
    // (15 fps).
    const Bytes discrete = concat({ { 0x22, 0x24, 0x07, 0x01, 0x00, 0x80, 0x07, 0x38, 0x04 }, kZeros12,
        { 0x15, 0x16, 0x05, 0x00, 0x02, 0x15, 0x16, 0x05, 0x00, 0x2A, 0x2C, 0x0A, 0x00 } });
    // A count of 0 means a range instead of a list: the three values that follow are minimum,
    // maximum and step.
    const Bytes continuous = concat({ { 0x26, 0x24, 0x07, 0x02, 0x00, 0x80, 0x02, 0xE0, 0x01 }, kZeros12,
        { 0x15, 0x16, 0x05, 0x00, 0x00, 0x15, 0x16, 0x05, 0x00, 0x3F, 0x42, 0x0F, 0x00, 0x15, 0x16, 0x05, 0x00 } });
    const Bytes yuyvFormat { 0x1B, 0x24, 0x04, 0x02, 0x01, 'Y', 'U', 'Y', '2', 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00,
        0xAA, 0x00, 0x38, 0x9B, 0x71, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00 };
    const Bytes yuyvFrame = concat({ { 0x1E, 0x24, 0x05, 0x01, 0x00, 0x40, 0x01, 0xF0, 0x00 }, kZeros12,
        { 0x15, 0x16, 0x05, 0x00, 0x01, 0x15, 0x16, 0x05, 0x00 } });
    // A frame that claims more intervals than it holds, then a zero length that ends the walk.
    const Bytes shortFrame = concat(
        { { 0x1A, 0x24, 0x05, 0x02, 0x00, 0x40, 0x01, 0xF0, 0x00 }, kZeros12, { 0x15, 0x16, 0x05, 0x00, 0x03 } });
    const Bytes broken { 0x00, 0x24, 0x07 };
    // The last `discrete` is valid but lies behind the zero length. It must not be read, since a
    // walk that cannot advance has to stop there.
    return concat(
        { inputHeader, mjpegFormat, discrete, continuous, yuyvFormat, yuyvFrame, shortFrame, broken, discrete });
}

// Bytes are read lowest first, so 10 01 in the header gives version 0x0110 and 80 07 gives the
// width 1920. Frames belong to the format that precedes them, which is why two end up under MJPEG
// and one under YUY2.
TEST(UVCDescriptorsTest, ReadsVersionUnitsFormatsAndFrames)
{
    const auto parsed = UVCParseDescriptors({ { 0, UVCInterfaceBytes::kSubclassControl, controlInterface() },
        { 1, UVCInterfaceBytes::kSubclassStreaming, streamingInterface() } });

    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->bcdUVC, 0x0110);
    EXPECT_EQ(parsed->controlInterfaceNumber, 0);
    EXPECT_EQ(parsed->extensionUnitIds, (std::vector<std::uint8_t> { 4, 6 }));
    ASSERT_EQ(parsed->streamingInterfaces.size(), 1u);
    const auto& formats = parsed->streamingInterfaces[0].formats;
    ASSERT_EQ(formats.size(), 2u);

    EXPECT_EQ(formats[0].subtype, UVCFormatDescriptor::kSubtypeMJPEG);
    EXPECT_EQ(formats[0].fourcc, UVCVideoFormat::kFourccMJPG);
    ASSERT_EQ(formats[0].frames.size(), 2u);
    EXPECT_EQ(formats[0].frames[0].width, 1920);
    EXPECT_EQ(formats[0].frames[0].height, 1080);
    EXPECT_EQ(formats[0].frames[0].intervals, (std::vector<std::uint32_t> { 333333, 666666 }));
    EXPECT_EQ(formats[0].frames[1].width, 640);
    EXPECT_TRUE(formats[0].frames[1].intervals.empty());
    EXPECT_EQ(formats[0].frames[1].minFrameInterval, 333333u);
    EXPECT_EQ(formats[0].frames[1].maxFrameInterval, 999999u);
    EXPECT_EQ(formats[0].frames[1].frameIntervalStep, 333333u);

    EXPECT_EQ(formats[1].subtype, UVCFormatDescriptor::kSubtypeUncompressed);
    // The code is taken from the first four bytes of the format's GUID, with the first letter in
    // the lowest byte.
    EXPECT_EQ(formats[1].fourcc, static_cast<std::uint32_t>('Y' | ('U' << 8) | ('Y' << 16) | ('2' << 24)));
    ASSERT_EQ(formats[1].frames.size(), 1u) << "the short frame is skipped and the walk ends at the broken one";
    EXPECT_EQ(formats[1].frames[0].intervals, (std::vector<std::uint32_t> { 333333 }));
}

// A streaming interface alone yields no result at all, whereas an empty control interface is
// enough for one: its number is kept, the version stays 0 and the unit list is empty.
TEST(UVCDescriptorsTest, NoControlInterfaceGivesNothing)
{
    EXPECT_FALSE(UVCParseDescriptors({ { 1, UVCInterfaceBytes::kSubclassStreaming, streamingInterface() } }));
    const auto bare = UVCParseDescriptors({ { 2, UVCInterfaceBytes::kSubclassControl, {} } });
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->bcdUVC, 0);
    EXPECT_EQ(bare->controlInterfaceNumber, 2);
    EXPECT_TRUE(bare->extensionUnitIds.empty());
}

} // namespace
} // namespace vistrel
