/*
 * Checks how UVC frame descriptors turn into frame rate ranges, how a camera's MJPEG frames turn
 * into a sorted format list, and how that list is cached by device ID. Small builders nest frames
 * in formats and formats in a camera's descriptors, and the camera is then handed to a fake
 * library. Each test reads the result and, where it matters, what the fake recorded: calls, held
 * devices and open handles. A camera has to be added before the lookup that should find it, and a
 * LogCapture has to exist before the call whose lines it checks.
 */
#include "UVC/UVCBuildVideoFormats.h"
#include "UVC/UVCVideoFormatCache.h"

#include "LogCapture.h"
#include "fakes/Uvc/FakeUVCLibrary.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The high half is the vendor and the low half the product, so the library is asked for 04fc:6330.
constexpr std::uint32_t kCameraId = 0x04FC6330;

// Intervals count units of 1/10000000 second: 333333 is about 30 frames per second and 666666
// about 15.
UVCFrameDescriptor discreteFrame(std::uint16_t width, std::uint16_t height, std::vector<std::uint32_t> intervals)
{
    UVCFrameDescriptor frame;
    frame.subtype = 0x07;
    frame.width = width;
    frame.height = height;
    frame.intervals = std::move(intervals);
    return frame;
}

// The interval list stays empty, so the rates come from minimum, maximum and step. The size is
// fixed because the range tests look at durations alone.
UVCFrameDescriptor continuousFrame(std::uint32_t minimum, std::uint32_t maximum, std::uint32_t step)
{
    UVCFrameDescriptor frame;
    frame.subtype = 0x07;
    frame.width = 640;
    frame.height = 480;
    frame.minFrameInterval = minimum;
    frame.maxFrameInterval = maximum;
    frame.frameIntervalStep = step;
    return frame;
}

UVCDeviceDescriptors cameraWith(std::vector<UVCFormatDescriptor> formats)
{
    UVCDeviceDescriptors descriptors;
    // A version of zero makes the builder return an empty list, so the helper sets a non-zero one.
    descriptors.bcdUVC = 0x0100;
    descriptors.extensionUnitIds = { 4 };
    descriptors.streamingInterfaces.push_back({ 1, std::move(formats) });
    return descriptors;
}

UVCFormatDescriptor mjpeg(std::vector<UVCFrameDescriptor> frames)
{
    return { UVCFormatDescriptor::kSubtypeMJPEG, UVCVideoFormat::kFourccMJPG, std::move(frames) };
}

UVCFormatDescriptor yuyv(std::vector<UVCFrameDescriptor> frames)
{
    // The first character sits in the lowest byte, giving 0x56595559 for YUYV.
    return { UVCFormatDescriptor::kSubtypeUncompressed, 'Y' | ('U' << 8) | ('Y' << 16) | ('V' << 24),
        std::move(frames) };
}

test::FakeUVCLibrary::Camera camera(std::uint32_t deviceID, UVCDeviceDescriptors descriptors)
{
    test::FakeUVCLibrary::Camera camera;
    camera.deviceID = deviceID;
    camera.descriptors = std::move(descriptors);
    return camera;
}

// Comparing the names checks count, order and rounding together: 10000000 / 333333 is 30.00003 and
// shows as 30.0.
QStringList names(const std::vector<UVCFrameRateRange>& ranges)
{
    QStringList list;
    for (const auto& range : ranges) {
        list << range.localizedName();
    }
    return list;
}

TEST(UVCFrameRateRangesTest, DiscreteIntervalsInOrderUpToTheEndMark)
{
    EXPECT_EQ(names(UVCFrameRateRanges(discreteFrame(640, 480, { 333333, 666666 }))),
        (QStringList { "FPS: 30.0", "FPS: 15.0" }));
    // A zero interval ends the list, so the 333333 behind it is not read and just 15.0 is left.
    EXPECT_EQ(names(UVCFrameRateRanges(discreteFrame(640, 480, { 666666, 0, 333333 }))), (QStringList { "FPS: 15.0" }));
}

TEST(UVCFrameRateRangesTest, ContinuousRangeIsSteppedFromMinimumToMaximum)
{
    // The steps are 333333, 666666 and 999999. The last equals the maximum and still counts.
    const auto ranges = UVCFrameRateRanges(continuousFrame(333333, 999999, 333333));
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].minFrameDuration(), MediaTime::make(333333, 10000000));
    EXPECT_EQ(ranges[2].minFrameDuration(), MediaTime::make(999999, 10000000));
    EXPECT_EQ(names(ranges), (QStringList { "FPS: 30.0", "FPS: 15.0", "FPS: 10.0" }));
    // After 999999 the next step would be 1333332, past the maximum of 1000000, so there are still
    // three entries and the maximum gets none of its own.
    EXPECT_EQ(UVCFrameRateRanges(continuousFrame(333333, 1000000, 333333)).size(), 3u) << "a partial step is not taken";
}

TEST(UVCFrameRateRangesTest, ContinuousRangeWithoutStepGivesItsEnds)
{
    EXPECT_EQ(
        names(UVCFrameRateRanges(continuousFrame(333333, 666666, 0))), (QStringList { "FPS: 30.0", "FPS: 15.0" }));
    // Equal ends give one entry, not the same rate twice.
    EXPECT_EQ(names(UVCFrameRateRanges(continuousFrame(333333, 333333, 0))), (QStringList { "FPS: 30.0" }));
    // 0xFFFFFFF0 + 0x10 is 2^32, which becomes 0 in 32 bits. A loop that compared the wrapped sum
    // with the maximum would carry on from zero.
    EXPECT_EQ(UVCFrameRateRanges(continuousFrame(0xFFFFFFF0, 0xFFFFFFFF, 0x10)).size(), 1u) << "no wrap near 2^32";
}

TEST(UVCFrameRateRangesTest, LongContinuousRangesAreBoundedAndSpanTheRange)
{
    struct Case {
        std::uint32_t minimum, maximum, step;
    };
    // At their own step these ranges would give 4294967295, 9900001 and 301 entries. The last one
    // tests the limit only while kMaxFrameRateRanges is below 301.
    for (const Case& c :
        { Case { 1, 0xFFFFFFFF, 1 }, Case { 100000, 10000000, 1 }, Case { 333333, 333333 + 300, 1 } }) {
        const auto ranges = UVCFrameRateRanges(continuousFrame(c.minimum, c.maximum, c.step));
        ASSERT_FALSE(ranges.empty());
        EXPECT_EQ(ranges.size(), kMaxFrameRateRanges) << c.minimum << "..." << c.maximum;
        // Both ends have to be exact even when the steps between them are widened, so the fastest
        // and slowest rates are not lost.
        EXPECT_EQ(ranges.front().minFrameDuration(), MediaTime::make(c.minimum, 10000000));
        EXPECT_EQ(ranges.back().minFrameDuration(), MediaTime::make(c.maximum, 10000000));
    }
    // From 100 to 100 + limit - 1 in steps of 1 there are exactly as many values as the limit
    // allows, the largest range that needs no widening.
    EXPECT_EQ(UVCFrameRateRanges(continuousFrame(100, 100 + kMaxFrameRateRanges - 1, 1)).size(), kMaxFrameRateRanges)
        << "a range that fits keeps its step";
}

TEST(UVCFrameRateRangesTest, ZeroDurationHasNoRate)
{
    // The rate is the inverse of the duration, so zero needs its own answer in place of a division
    // by zero.
    const UVCFrameRateRange zero(0);
    EXPECT_EQ(zero.maxFrameRate(), 0.0);
    EXPECT_EQ(zero.localizedName(), "FPS: 0.0");
}

TEST(UVCVideoFormatTest, NameShowsTheFourCharactersAndSize)
{
    const UVCVideoFormat format(UVCVideoFormat::kFourccMJPG, { 1920, 1080 });
    EXPECT_EQ(format.localizedName(), "MJPG, 1920 x 1080");
    EXPECT_EQ(format.description(), "MJPG, 1920 x 1080");
}

TEST(UVCBuildVideoFormatsTest, MjpegFramesSortedByAreaWithTheirRates)
{
    test::FakeUVCLibrary library;
    // The YUYV frame must not show up in the result, and the MJPEG frames are given out of order
    // so that the sorting is visible.
    auto descriptors = cameraWith({
        yuyv({ discreteFrame(320, 240, { 333333 }) }),
        mjpeg({ discreteFrame(1920, 1080, { 333333, 666666 }), discreteFrame(640, 480, { 333333 }),
            discreteFrame(1280, 720, { 666666 }) }),
    });
    // Frames of a second streaming interface join the same list before sorting: 800 x 600 has an
    // area of 480000 and lands between 307200 and 921600.
    descriptors.streamingInterfaces.push_back({ 2, { mjpeg({ discreteFrame(800, 600, { 333333 }) }) } });
    library.addCamera(camera(kCameraId, descriptors));
    test::LogCapture log;

    const auto formats = UVCBuildVideoFormats(kCameraId, library);

    ASSERT_TRUE(formats);
    QStringList formatNames;
    for (const auto& format : *formats) {
        formatNames << format.localizedName();
    }
    EXPECT_EQ(
        formatNames, (QStringList { "MJPG, 640 x 480", "MJPG, 800 x 600", "MJPG, 1280 x 720", "MJPG, 1920 x 1080" }));
    // The largest frame is the one with two intervals, so this shows that the rates stay with
    // their frame through the sort.
    EXPECT_EQ(names(formats->back().videoSupportedFrameRateRanges()), (QStringList { "FPS: 30.0", "FPS: 15.0" }));
    EXPECT_TRUE(log.contains("UVCBuildVideoFormats (0x04FC6330)"));
    // One other library call is recorded before the find, hence index 1.
    EXPECT_EQ(library.calls().at(1), "uvc_find_device 04fc:6330");
    // The returned list needs no open camera: the device and its handle are given back before the
    // builder returns.
    EXPECT_EQ(library.heldDevices(), 0);
    EXPECT_EQ(library.openHandles(), 0);
}

TEST(UVCBuildVideoFormatsTest, CameraWithoutMjpegOrUvcVersionGivesAnEmptyList)
{
    test::FakeUVCLibrary library;
    library.addCamera(camera(kCameraId, cameraWith({ yuyv({ discreteFrame(640, 480, { 333333 }) }) })));
    // This camera does have an MJPEG frame, so the zero version alone is what empties its list.
    auto unversioned = cameraWith({ mjpeg({ discreteFrame(640, 480, { 333333 }) }) });
    unversioned.bcdUVC = 0;
    library.addCamera(camera(0x12345678, unversioned));

    for (const std::uint32_t id : { kCameraId, 0x12345678u }) {
        const auto formats = UVCBuildVideoFormats(id, library);
        // An empty list is a successful answer and differs from null, which stands for a failed
        // find or open.
        ASSERT_TRUE(formats);
        EXPECT_TRUE(formats->empty());
    }
    EXPECT_EQ(library.openHandles(), 0);
}

TEST(UVCBuildVideoFormatsTest, FailedFindOrOpenGivesNullAndHoldsNothing)
{
    struct Case {
        test::FakeUVCLibrary::Step step;
        const char* perror;
    };
    // A failed open comes after the device was found, so that case also checks that the found
    // device is released.
    for (const auto& c : { Case { test::FakeUVCLibrary::Step::FindDevice, "uvc_find_device: -4" },
             Case { test::FakeUVCLibrary::Step::Open, "uvc_open: -4" } }) {
        test::FakeUVCLibrary library;
        library.addCamera(camera(kCameraId, cameraWith({})));
        library.failAt(c.step, UVC_ERROR_NO_DEVICE);
        EXPECT_FALSE(UVCBuildVideoFormats(kCameraId, library));
        // Comparing the whole vector also rules out a second message, for example from going on
        // after the failure.
        EXPECT_EQ(library.perrors(), std::vector<std::string> { c.perror });
        EXPECT_EQ(library.heldDevices(), 0);
        EXPECT_EQ(library.openHandles(), 0);
    }
}

TEST(UVCVideoFormatCacheTest, SecondLookupIsServedFromTheCache)
{
    test::FakeUVCLibrary library;
    library.addCamera(camera(kCameraId, cameraWith({ mjpeg({ discreteFrame(640, 480, { 333333 }) }) })));
    UVCVideoFormatCache cache(library);
    test::LogCapture log;

    const auto first = cache.formatsForDeviceID(kCameraId);
    // This is a copy of all calls so far, not just opens. An equal list later means the second
    // lookup did not reach the library at all.
    const auto opensAfterFirst = library.calls();
    const auto second = cache.formatsForDeviceID(kCameraId);

    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(library.calls(), opensAfterFirst) << "the camera is not opened again";
    // The capture covers both lookups, so a count of one means that the first was a miss.
    EXPECT_EQ(log.count("UVC Format Cache hit 0x04FC6330"), 1);
}

TEST(UVCVideoFormatCacheTest, FailedBuildIsNotCached)
{
    test::FakeUVCLibrary library;
    UVCVideoFormatCache cache(library);
    // No camera has been added yet, so the build fails. If the cache kept that null, the same
    // cache could not find the camera added below.
    EXPECT_FALSE(cache.formatsForDeviceID(kCameraId));

    library.addCamera(camera(kCameraId, cameraWith({ mjpeg({ discreteFrame(640, 480, { 333333 }) }) })));
    test::LogCapture log;
    const auto formats = cache.formatsForDeviceID(kCameraId);
    ASSERT_TRUE(formats);
    EXPECT_EQ(formats->size(), 1u);
    // The list was built on this lookup, so no hit may be logged even though the ID was asked for
    // before.
    EXPECT_FALSE(log.contains("UVC Format Cache hit 0x04FC6330"));
}

} // namespace
} // namespace vistrel
