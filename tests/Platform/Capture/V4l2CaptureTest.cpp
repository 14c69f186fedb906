/*
 * Drives V4l2Backend without hardware: a fake V4L2 system plays a scripted camera at /dev/video0,
 * and a fake sysfs tree gives its USB location. SetUp plugs the camera in and builds the registry,
 * startStreaming() picks the smallest format and runs a session into the collector, and TearDown
 * stops the session and detaches the collector. The tests cover naming, formats, the configuration
 * lock, frame order and timing, damaged frames, unplugging and late frames.
 */
#include "Platform/Capture/CaptureTestSupport.h"

#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureError.h"
#include "Platform/Capture/CaptureVideoDataOutput.h"
#include "Platform/Capture/V4l2/V4l2Backend.h"
#include "Platform/Codec/JpegEncoder.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Exception.h"
#include "fakes/Usb/FakeSysfs.h"
#include "fakes/V4l2/FakeV4l2System.h"
#include "support/MonitorOf.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <map>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Encodes an evenly grey picture at quality 80. The cast widens the product before it is
// multiplied out; 320x240 needs 307200 bytes of pixels.
std::vector<std::uint8_t> jpegOfSize(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4, 0x80);
    JpegEncoder encoder;
    const auto jpeg = encoder.encodeBgra(pixels.data(), int(width), int(height), width * 4, 80);
    return { jpeg.begin(), jpeg.end() };
}

// A document camera: MJPEG in three sizes (discrete and continuous intervals), YUYV, and an
// H.264 format the service cannot decode. Frames of sequence numbers in `corrupt` are noise.
FakeV4l2Camera documentCamera(std::vector<std::uint64_t> corrupt = {})
{
    FakeV4l2Camera camera;
    camera.card = "Visualizer";
    camera.formats = {
        { V4L2_PIX_FMT_MJPEG, "Motion-JPEG",
            { { 1920, 1080, { { 1, 30 }, { 1, 15 } }, {} }, { 1280, 720, { { 1, 60 }, { 1, 30 } }, {} },
                { 320, 240, {},
                    std::pair { FakeV4l2Camera::Interval { 1, 120 }, FakeV4l2Camera::Interval { 1, 5 } } } } },
        { V4L2_PIX_FMT_YUYV, "YUYV 4:2:2", { { 640, 480, { { 1, 30 } }, {} } } },
        { V4L2_PIX_FMT_H264, "H.264", { { 1920, 1080, { { 1, 30 } }, {} } } },
    };
    // Shared by all copies of the closure, so each size is encoded once and not again for every
    // frame. The width alone serves as the key because the three MJPEG sizes have different
    // widths.
    auto cache = std::make_shared<std::map<std::uint32_t, std::vector<std::uint8_t>>>();
    camera.frames = [cache, corrupt](
                        std::uint64_t sequence, std::uint32_t pixelFormat, std::uint32_t width, std::uint32_t height) {
        // Checked first, so a listed sequence number gives noise whatever the format. A run of
        // 0x5A has no JPEG start marker and cannot decode as one.
        if (std::find(corrupt.begin(), corrupt.end(), sequence) != corrupt.end())
            return std::vector<std::uint8_t>(5000, 0x5A);
        // YUYV takes two bytes a pixel, so 640x480 gives 614400 bytes.
        if (pixelFormat != V4L2_PIX_FMT_MJPEG)
            return std::vector<std::uint8_t>(std::size_t(width) * height * 2, 0x80);
        auto& jpeg = (*cache)[width];
        if (jpeg.empty())
            jpeg = jpegOfSize(width, height);
        return jpeg;
    };
    return camera;
}

// Holds one camera, its registry and the parts of a session. Nothing streams until a test calls
// startStreaming(), so a test can first add observers or change the output.
class V4l2Capture : public ::testing::Test {
protected:
    void SetUp() override
    {
        sysfs.addUsbVideoNode(0, "1-2.3", 0x04FC, 0x6330);
        // Plugged in before the registry exists, so the camera belongs to the first listing and
        // the tests need not wait for it.
        system->plug("/dev/video0", documentCamera(corrupt));
        std::vector<std::unique_ptr<CaptureBackend>> backends;
        // The same fake system serves the backend for device access and its monitor for plug
        // events, so plug() and unplug() act on both.
        backends.push_back(std::make_unique<V4l2Backend>(
            system, std::unique_ptr<VideoNodeMonitor>(new MonitorOf(system)), sysfs.root()));
        registry = std::make_unique<CaptureDeviceRegistry>(std::move(backends));
    }

    // Asks the registry each time. A test that still needs the device after an unplug must take
    // its own reference beforehand.
    CaptureDeviceRef camera() const { return registry->defaultDeviceWithMediaType(MediaType::Video); }

    // Runs the camera at 320x240, 1/120 s into a collector.
    void startStreaming()
    {
        // A failed ASSERT in this helper leaves only the helper. The test body goes on and then
        // fails at its own wait.
        const CaptureDeviceRef device = camera();
        ASSERT_TRUE(device);
        for (const CaptureDeviceFormatRef& format : device->formats()) {
            if (format->formatDescription()->dimensions() == FormatDescription::Dimensions { 320, 240 }) {
                ASSERT_TRUE(device->lockForConfiguration());
                device->setActiveFormat(format);
                device->unlockForConfiguration();
            }
        }
        // Confirms that the loop found the size. Without this check a missing 320x240 format would
        // leave the camera streaming in whatever format was active.
        ASSERT_EQ(device->activeFormat()->formatDescription()->dimensions().width, 320);
        session.addInput(CaptureDeviceInput::deviceInputWithDevice(device));
        // The delegate is set before the session starts, so the first frames reach the collector
        // too.
        output->setSampleBufferDelegateQueue(&collector, queue);
        session.addOutput(output);
        session.startRunning();
        ASSERT_TRUE(session.isRunning());
    }

    // Also runs after tests that stopped the session themselves or never started it. The session
    // is stopped first, then the delegate is removed on its own queue, before the collector is
    // destroyed.
    void TearDown() override
    {
        session.stopRunning();
        queue->sync([this] { output->setSampleBufferDelegateQueue(nullptr, nullptr); });
    }

    // Read by SetUp when it builds the camera, so a derived fixture must fill it before calling
    // the base SetUp.
    std::vector<std::uint64_t> corrupt;
    // Members are destroyed in reverse order: the session goes first, then the output and the
    // collector, and the registry and the fakes it uses go last.
    FakeSysfs sysfs;
    std::shared_ptr<FakeV4l2System> system = std::make_shared<FakeV4l2System>();
    std::unique_ptr<CaptureDeviceRegistry> registry;
    std::shared_ptr<DispatchQueue> queue = DispatchQueue::create("test.video");
    SampleCollector collector;
    CaptureVideoDataOutputRef output = CaptureVideoDataOutput::create();
    CaptureSession session;
};

class V4l2CaptureWithCorruptFrame : public V4l2Capture {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which hands the list to the camera. The frame with sequence
        // number 3 becomes noise.
        corrupt = { 3 };
        V4l2Capture::SetUp();
    }
};

} // namespace

TEST_F(V4l2Capture, NamesTheCameraByUsbLocationVendorAndProduct)
{
    const CaptureDeviceRef device = camera();
    ASSERT_TRUE(device);
    // Bus 1, ports 2 then 3: 0x01 << 24 | 2 << 20 | 3 << 16.
    EXPECT_EQ(device->uniqueID(), "0x0123000004fc6330");
    EXPECT_EQ(device->localizedName(), "Visualizer");
    // The model ID gives the same numbers in decimal: 0x04FC is 1276 and 0x6330 is 25392.
    EXPECT_TRUE(device->modelID().ends_with("VendorID_1276 ProductID_25392"));
}

TEST_F(V4l2Capture, ListsDecodableFormatsWithTheirFrameRateRanges)
{
    struct Expected {
        FourCharCode subType;
        int width;
        int height;
        std::vector<FrameRateRange> ranges;
    };
    // A discrete interval becomes a range whose two ends are equal.
    auto fixed = [](int fps) { return FrameRateRange { MediaTime::make(1, fps), MediaTime::make(1, fps) }; };
    // Listed in the camera's own order, which the comparison by index checks as well. The H.264
    // format must be absent.
    const std::vector<Expected> expected = {
        { MediaCode::kVideoCodecJPEG_OpenDML, 1920, 1080, { fixed(30), fixed(15) } },
        { MediaCode::kVideoCodecJPEG_OpenDML, 1280, 720, { fixed(60), fixed(30) } },
        { MediaCode::kVideoCodecJPEG_OpenDML, 320, 240, { { MediaTime::make(1, 120), MediaTime::make(1, 5) } } },
        { MediaCode::kPixelFormatYUY2, 640, 480, { fixed(30) } },
    };
    const std::vector<CaptureDeviceFormatRef> formats = camera()->formats();
    ASSERT_EQ(formats.size(), expected.size());
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const FormatDescription& description = *formats[i]->formatDescription();
        EXPECT_EQ(description.mediaSubType(), expected[i].subType) << i;
        EXPECT_EQ(description.dimensions(), (FormatDescription::Dimensions { expected[i].width, expected[i].height }))
            << i;
        EXPECT_EQ(formats[i]->videoSupportedFrameRateRanges(), expected[i].ranges) << i;
    }
    EXPECT_EQ(formats[0]->formatDescription()->formatName(), "Motion-JPEG");
    // The highest rate is the inverse of the shortest duration: 1/120 s gives 120.
    EXPECT_DOUBLE_EQ(formats[2]->videoSupportedFrameRateRanges()[0].maxFrameRate(), 120.0);
}

TEST_F(V4l2Capture, ConfigurationNeedsTheExclusiveLock)
{
    const CaptureDeviceRef device = camera();
    // The second entry is 1280x720, with the intervals 1/60 and 1/30.
    const CaptureDeviceFormatRef hd = device->formats()[1];
    EXPECT_THROW(device->setActiveFormat(hd), InternalInconsistencyException);
    ASSERT_TRUE(device->lockForConfiguration());
    Error error;
    // The lock does not nest: a second attempt fails and reports why, even though the same code
    // holds it.
    EXPECT_FALSE(device->lockForConfiguration(&error));
    EXPECT_EQ(error.code, CaptureError::DeviceLockedForConfiguration);
    device->setActiveFormat(hd);
    // Choosing a format sets the minimum duration to the shortest one that format supports.
    EXPECT_EQ(device->activeVideoMinFrameDuration(), MediaTime::make(1, 60));
    device->setActiveVideoMinFrameDuration(MediaTime::make(1, 30));
    // The format has only the single rates 60 and 30, so 1/25 lies in no range and is refused. The
    // earlier 1/30 must survive this, as the last check shows.
    EXPECT_THROW(device->setActiveVideoMinFrameDuration(MediaTime::make(1, 25)), InvalidArgumentException);
    device->unlockForConfiguration();
    EXPECT_EQ(device->activeFormat(), hd);
    EXPECT_EQ(device->activeVideoMinFrameDuration(), MediaTime::make(1, 30));
}

TEST_F(V4l2Capture, Streams120FramesInOrderOnTheHostClock)
{
    startStreaming();
    ASSERT_TRUE(waitUntil([&] { return collector.sampleCount() >= 120; }));
    session.stopRunning();
    const std::vector<SampleBufferRef> samples = collector.samples();
    // Read after the samples, so the stamp of each collected frame is already in the list.
    const std::vector<std::int64_t> stamped = system->stampedTimestamps("/dev/video0");
    // Every delivered frame is one the camera stamped, in the camera's order.
    std::size_t next = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const MediaTime pts = samples[i]->presentationTimeStamp();
        if (i > 0) {
            ASSERT_GT(pts, samples[i - 1]->presentationTimeStamp()) << i;
        }
        // Compared in whole microseconds, because V4L2 buffer times carry no finer unit: a stamp
        // of 5000123456 ns may arrive as 5000123000, and both give 5000123.
        const std::int64_t ns = pts.convertScale(1'000'000'000).value;
        // The index only moves forward. Stamps of frames that were not delivered are passed over,
        // while a frame out of order finds no match in the rest and runs the index to the end.
        while (next < stamped.size() && stamped[next] / 1000 != ns / 1000)
            ++next;
        ASSERT_LT(next, stamped.size()) << "frame " << i << " was not stamped by the camera, or out of order";
        ASSERT_TRUE(samples[i]->imageBuffer());
        EXPECT_EQ(samples[i]->imageBuffer()->width(), 320);
        EXPECT_EQ(samples[i]->imageBuffer()->height(), 240);
    }
    EXPECT_EQ(output->undecodableFrameCount(), 0u);
    EXPECT_TRUE(output->connectionWithMediaType(MediaType::Video));
}

TEST_F(V4l2CaptureWithCorruptFrame, DropsAndCountsAFrameThatDoesNotDecode)
{
    // Every frame is decoded: a busy machine must not let the corrupt one go as a late frame.
    output->setAlwaysDiscardsLateVideoFrames(false);
    startStreaming();
    ASSERT_TRUE(waitUntil([&] { return collector.sampleCount() >= 10; }));
    // With no frame discarded as late, ten good samples cannot have arrived before frame 3 was
    // tried, so the count is already final.
    EXPECT_EQ(output->undecodableFrameCount(), 1u);
    EXPECT_TRUE(session.isRunning());
}

TEST_F(V4l2Capture, UnplugMidStreamEndsTheSessionAndPostsTheDisconnect)
{
    // Both observers exist before the stream starts, so that no notification is missed.
    DeviceEvents deviceEvents(*registry);
    SessionEvents sessionEvents(session);
    startStreaming();
    ASSERT_TRUE(waitUntil([&] { return collector.sampleCount() >= 5; }));
    // Taken before the unplug, because the registry lists no camera afterwards. The checks below
    // compare the notification with this reference.
    const CaptureDeviceRef device = camera();
    system->unplug("/dev/video0");

    // Waits for both, since the session's stop and the registry's notification may come in either
    // order.
    ASSERT_TRUE(waitUntil([&] {
        return sessionEvents.has(CaptureSessionNotification::Name::DidStopRunning)
            && !deviceEvents.notifications.empty();
    }));
    const std::vector<CaptureSessionNotification> notifications = sessionEvents.notifications();
    // The stop alone is not enough: a runtime error that names the disconnect must be among the
    // notifications.
    const auto error = std::find_if(notifications.begin(), notifications.end(),
        [](const auto& n) { return n.name == CaptureSessionNotification::Name::RuntimeError; });
    ASSERT_NE(error, notifications.end());
    ASSERT_TRUE(error->error);
    EXPECT_EQ(error->error->domain, CaptureError::kDomain);
    EXPECT_EQ(error->error->code, CaptureError::DeviceWasDisconnected);
    EXPECT_FALSE(session.isRunning());

    ASSERT_EQ(deviceEvents.notifications.size(), 1u);
    EXPECT_EQ(deviceEvents.notifications[0].name, CaptureDeviceNotification::Name::WasDisconnected);
    EXPECT_EQ(deviceEvents.notifications[0].device, device);
    // A reference held across the unplug stays usable and reports the lost connection.
    EXPECT_FALSE(device->isConnected());
    EXPECT_TRUE(registry->devicesWithMediaType(MediaType::Video).empty());

    // Plugged in again: listed anew, with a connect notification.
    system->plug("/dev/video0", documentCamera());
    // The second entry follows the disconnect, which stays first in the list.
    ASSERT_TRUE(waitUntil([&] { return deviceEvents.notifications.size() == 2; }));
    EXPECT_EQ(deviceEvents.notifications[1].name, CaptureDeviceNotification::Name::WasConnected);
    EXPECT_EQ(registry->devicesWithMediaType(MediaType::Video).size(), 1u);
}

TEST_F(V4l2Capture, DiscardsFramesWhileTheConsumerIsBusy)
{
    // Shared with the delegate and set however the test ends: frames still reach the delegate
    // after the test body, until the tear-down stops the session.
    const auto release = std::make_shared<std::atomic<bool>>(false);
    // Holds the delegate's queue until the release, so that later frames find the consumer busy.
    collector.onSample = [release](const SampleBufferRef&) {
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    startStreaming();
    // Ten stamped frames end the wait too, because reports of drops may not get through while the
    // delegate is blocked.
    const bool produced = waitUntil(
        [&] { return collector.dropCount() >= 3 || system->stampedTimestamps("/dev/video0").size() >= 10; });
    *release = true;
    // Asserted only after the release. Returning earlier would leave the delegate blocked, and the
    // sync in TearDown would wait for it forever.
    ASSERT_TRUE(produced);
    // Drops reported only after the delegate was freed are still counted here.
    ASSERT_TRUE(waitUntil([&] { return collector.dropCount() >= 3; }));
}
