/*
 * Checks when the demo camera is listed and what its frames hold, with a fake V4L2 system in place
 * of real devices. registryWith joins the V4L2 and virtual backends in one registry, so plugging
 * or unplugging the fake camera decides whether an unforced demo camera appears. One test runs a
 * whole capture session down to decoded pixel buffers; the last leaves the session out and passes
 * painted pages straight through the encoder and decoder.
 */
#include "Platform/Capture/CaptureTestSupport.h"

#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureVideoDataOutput.h"
#include "Platform/Capture/V4l2/V4l2Backend.h"
#include "Platform/Capture/Virtual/DemoCamera.h"
#include "Platform/Capture/Virtual/DemoPagePainter.h"
#include "Platform/Capture/Virtual/VirtualBackend.h"
#include "Platform/Codec/IncrementalJpegEncoder.h"
#include "Platform/Codec/JpegDecoder.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "fakes/V4l2/FakeV4l2System.h"
#include "support/MonitorOf.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <cstdlib>
#include <cstring>

using namespace vistrel;
using namespace vistrel::test;

namespace {

std::unique_ptr<CaptureDeviceRegistry> registryWith(
    std::shared_ptr<FakeV4l2System> system, VirtualBackend::Configuration configuration)
{
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    // The backend and its monitor are given the same fake system, so that both work from the
    // devices the test plugs in.
    backends.push_back(std::make_unique<V4l2Backend>(system, std::make_unique<MonitorOf>(system), "/nonexistent"));
    backends.push_back(std::make_unique<VirtualBackend>(configuration));
    return std::make_unique<CaptureDeviceRegistry>(std::move(backends));
}

FakeV4l2Camera plainCamera()
{
    FakeV4l2Camera camera;
    camera.formats = { { V4L2_PIX_FMT_YUYV, "YUYV 4:2:2", { { 640, 480, { { 1, 30 } }, {} } } } };
    camera.frames = [](std::uint64_t, std::uint32_t, std::uint32_t width, std::uint32_t height) {
        // YUYV takes two bytes per pixel, so a 640 x 480 frame has 614,400 bytes. The value 0x80
        // in luma and chroma alike is a plain mid grey.
        return std::vector<std::uint8_t>(std::size_t(width) * height * 2, 0x80);
    };
    return camera;
}

// The mean difference of the decoded frame's colour channels from the painted ones in `area`.
double meanError(const std::vector<std::uint8_t>& decoded, const QImage& painted, const QRect& area)
{
    double total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Decoded rows are packed at four bytes per pixel, while the painted row is fetched
        // through QImage, which knows its own line length.
        const std::uint8_t* row = decoded.data() + std::size_t(y) * std::size_t(painted.width()) * 4;
        const std::uint8_t* expected = painted.constScanLine(y);
        // The loop counts bytes, not pixels, and skips the fourth byte of each pixel.
        // QRect::right() is the last column inside the area, hence the + 1: columns 10 and 11
        // cover bytes 40 to 47.
        for (int x = area.left() * 4; x < (area.right() + 1) * 4; ++x)
            total += x % 4 == 3 ? 0 : std::abs(int(row[x]) - int(expected[x]));
    }
    // Three channels per pixel were summed, so the divisor is the pixel count times 3.
    return total / (double(area.width()) * area.height() * 3);
}

} // namespace

TEST(DemoCamera, IsListedWhenAskedForOrWhenNoOtherCameraIsPresent)
{
    setenv("VISTREL_DEMO_CAMERA", "1", 1);
    // The variable is read at this call, so the configuration keeps its setting after the variable
    // is removed, and later tests do not inherit it.
    const VirtualBackend::Configuration forced = VirtualBackend::Configuration::fromEnvironment();
    unsetenv("VISTREL_DEMO_CAMERA");
    EXPECT_TRUE(forced.demoCameraAlways);
    EXPECT_FALSE(VirtualBackend::Configuration::fromEnvironment().demoCameraAlways);

    auto system = std::make_shared<FakeV4l2System>();
    system->plug("/dev/video0", plainCamera());
    EXPECT_EQ(registryWith(system, forced)->devicesWithMediaType(MediaType::Video).size(), 2u);

    const auto registry = registryWith(system, {});
    ASSERT_EQ(registry->devicesWithMediaType(MediaType::Video).size(), 1u);
    EXPECT_FALSE(registry->deviceWithUniqueID(DemoCamera::kUniqueID));
    // The observer has to be in place before the unplug, or the first notification could be
    // missed.
    DeviceEvents events(*registry);
    system->unplug("/dev/video0");
    // Losing the only real camera brings two notifications, and the one at index 1 announces the
    // demo camera, which is then also the default.
    ASSERT_TRUE(waitUntil([&] { return events.notifications.size() == 2; }));
    const CaptureDeviceRef demo = registry->defaultDeviceWithMediaType(MediaType::Video);
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->uniqueID(), DemoCamera::kUniqueID);
    EXPECT_EQ(demo->localizedName(), "Demo Camera");
    EXPECT_EQ(events.notifications[1].name, CaptureDeviceNotification::Name::WasConnected);
    EXPECT_EQ(events.notifications[1].device, demo);
}

TEST(DemoCamera, OffersMotionJpegAt30FpsAndDeliversChangingFrames)
{
    auto system = std::make_shared<FakeV4l2System>();
    const auto registry = registryWith(system, { .demoCameraAlways = true, .cameraFile = {} });
    const CaptureDeviceRef demo = registry->deviceWithUniqueID(DemoCamera::kUniqueID);
    ASSERT_TRUE(demo);
    std::vector<FormatDescription::Dimensions> sizes;
    for (const CaptureDeviceFormatRef& format : demo->formats()) {
        EXPECT_EQ(format->formatDescription()->mediaSubType(), MediaCode::kVideoCodecJPEG_OpenDML);
        // The shortest and longest frame durations are both 1/30 s, so the rate is fixed.
        EXPECT_EQ(format->videoSupportedFrameRateRanges(),
            (std::vector<FrameRateRange> { { MediaTime::make(1, 30), MediaTime::make(1, 30) } }));
        sizes.push_back(format->formatDescription()->dimensions());
    }
    EXPECT_EQ(sizes, (std::vector<FormatDescription::Dimensions> { { 1920, 1080 }, { 1280, 720 }, { 640, 480 } }));
    ASSERT_TRUE(demo->lockForConfiguration());
    // Index 2 is the 640 x 480 format, as the list above has just confirmed; the buffer sizes
    // checked below depend on this choice.
    demo->setActiveFormat(demo->formats()[2]);
    demo->unlockForConfiguration();

    CaptureSession session;
    session.addInput(CaptureDeviceInput::deviceInputWithDevice(demo));
    const CaptureVideoDataOutputRef output = CaptureVideoDataOutput::create();
    const auto queue = DispatchQueue::create("test.video");
    SampleCollector collector;
    output->setSampleBufferDelegateQueue(&collector, queue);
    session.addOutput(output);
    session.startRunning();
    ASSERT_TRUE(waitUntil([&] { return collector.sampleCount() >= 4; }));
    session.stopRunning();
    // Clearing the delegate on its own queue, after the session has stopped, detaches the
    // collector before its samples are read and before it goes out of scope.
    queue->sync([&] { output->setSampleBufferDelegateQueue(nullptr, nullptr); });

    const std::vector<SampleBufferRef> samples = collector.samples();
    EXPECT_EQ(output->undecodableFrameCount(), 0u);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const PixelBufferRef& a = samples[i - 1]->imageBuffer();
        const PixelBufferRef& b = samples[i]->imageBuffer();
        ASSERT_TRUE(a && b);
        EXPECT_EQ(b->width(), 640);
        EXPECT_EQ(b->height(), 480);
        EXPECT_GT(samples[i]->presentationTimeStamp(), samples[i - 1]->presentationTimeStamp());
        // Each frame is compared with the one before it, so a single repeated picture fails the
        // test even when its time stamp has moved on.
        EXPECT_NE(std::memcmp(a->baseAddress(), b->baseAddress(), a->dataSize()), 0)
            << "frames " << i - 1 << " and " << i << " are the same";
    }
}

TEST(DemoCamera, FramesDecodeToThePaintedPage)
{
    DemoPagePainter painter(1920, 1080);
    // One painter, encoder and decoder serve all four times, so whatever they keep from one frame
    // to the next is tested as well.
    IncrementalJpegEncoder encoder(85);
    JpegDecoder decoder;
    std::vector<std::uint8_t> decoded(std::size_t(1920) * 1080 * 4);
    std::vector<std::uint8_t> previous;
    for (const std::int64_t elapsed_ms : { 0, 1500, 61'250, 3'600'000 }) {
        SCOPED_TRACE(elapsed_ms);
        const QImage& painted = painter.paintFrame(elapsed_ms);
        const QRect clock = painter.clockRect();
        const std::span<const std::uint8_t> jpeg = encoder.encodeBgra(
            painted.constBits(), 1920, 1080, std::size_t(painted.bytesPerLine()), { clock.top(), clock.height() });
        ASSERT_EQ(decoder.decodeBgra(jpeg, decoded.data(), 1920, 1080, 1920 * 4), JpegStatus::Ok)
            << decoder.errorMessage();
        EXPECT_LT(meanError(decoded, painted, painted.rect()), 1.5);
        // The clock is measured on its own because it is only part of the page: a wrong clock
        // could vanish in the mean over the whole picture.
        EXPECT_LT(meanError(decoded, painted, clock), 2.0);
        // The encoder returns a view, so the bytes are copied to be still there for comparison in
        // the next round. The first round compares with an empty vector.
        const std::vector<std::uint8_t> frame(jpeg.begin(), jpeg.end());
        EXPECT_NE(frame, previous);
        previous = frame;
    }
}
