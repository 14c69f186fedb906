/*
 * Runs a CapturePipeline in libuvc mode against a fake UVC library and checks what its client and
 * its camera controls see. Each test first adds a camera to the fake, then calls start(), which
 * builds the pipeline on first use and starts it with the given options. Results arrive through
 * the main queue, so the tests wait with waitUntil before they look at the client. The rig's
 * registry holds a V4L2 camera with the same vendor and product, which serves as the selected
 * device. TearDown destroys the pipeline first and then checks that the library has no open handle
 * or held device left.
 */
#include "Capture/Pipeline/PipelineTestSupport.h"

#include "Platform/Capture/CaptureError.h"
#include "Platform/Dispatch/MainQueue.h"
#include "fakes/Uvc/FakeUVCLibrary.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Vendor in the high 16 bits, product in the low ones: 0x04FC and 0x6330 give 0x04FC6330. The fake
// camera is added and looked up under this key.
constexpr std::uint32_t kDeviceId = CaptureRig::kVendor << 16 | CaptureRig::kProduct;

std::vector<std::uint8_t> fixture(const char* name)
{
    // A fixture that can't be opened fails the test but still returns, with an empty vector;
    // ASSERT can't be used in a function that returns a value.
    QFile file(fixturePath(QString("uvc/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray data = file.readAll();
    return { data.begin(), data.end() };
}

class CapturePipelineUvcTest : public ::testing::Test {
protected:
    void addCamera(std::vector<std::vector<std::uint8_t>> frames, bool loop)
    {
        FakeUVCLibrary::Camera camera;
        camera.deviceID = kDeviceId;
        UVCDeviceDescriptors descriptors;
        descriptors.bcdUVC = 0x0100;
        descriptors.extensionUnitIds = { 4 };
        camera.descriptors = descriptors;
        camera.frames = std::move(frames);
        camera.loopFrames = loop;
        library.addCamera(camera);
    }

    CaptureOptions options() const
    {
        CaptureOptions options;
        options.videoDevice = rig.camera();
        options.isLibuvcMode = true;
        // The rig's V4L2 camera is set up for 640 × 480, so a result of 64 × 48 shows that this
        // format was used and not that camera's.
        options.uvcVideoFormat = UVCVideoFormat(UVCVideoFormat::kFourccMJPG, { 64, 48 });
        options.minFrameDuration = MediaTime::make(1, 30);
        return options;
    }

    void start(const CaptureOptions& options)
    {
        // A second start() reuses the pipeline, which is how the reconnect test restarts the one
        // that lost its camera.
        if (!pipeline) {
            CapturePipelineServices services;
            services.uvcLibrary = &library;
            services.deviceRegistry = &rig.registry();
            // The main queue is shared by the process, so the shared_ptr gets a deleter that does
            // nothing.
            pipeline = std::make_unique<CapturePipeline>(
                &client, std::shared_ptr<Queue>(&MainQueue::shared(), [](Queue*) {}), services);
        }
        pipeline->startRunning(options);
    }

    void TearDown() override
    {
        // The counts below are only meaningful once the pipeline is gone, since a running stream
        // still holds its handle.
        pipeline.reset();
        EXPECT_EQ(library.openHandles(), 0);
        EXPECT_EQ(library.heldDevices(), 0);
    }

    CaptureRig rig { 640, 480, 30 };
    FakeUVCLibrary library;
    PipelineClient client;
    // Declared last and so destroyed first: it keeps pointers to the client, the library and the
    // rig's registry.
    std::unique_ptr<CapturePipeline> pipeline;
};

} // namespace

TEST_F(CapturePipelineUvcTest, TheFirstFrameOnlyPreparesTheRenderer)
{
    addCamera({ fixture("frame-red.jpg"), fixture("frame-blue.jpg") }, false);
    start(options());
    const auto request = library.lastStreamRequest();
    EXPECT_EQ(request.width, 64);
    EXPECT_EQ(request.height, 48);
    EXPECT_EQ(request.fps, 30);

    library.waitUntilFramesDelivered();
    ASSERT_TRUE(waitUntil([&] { return !client.previews.empty(); }));
    // The condition is never true, so this waits the full 200 ms and gives a wrongly shown extra
    // preview time to arrive before the count is checked.
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    ASSERT_EQ(client.previews.size(), 1u) << "the red first frame is never shown";
    const PipelineClient::Preview& preview = client.previews.front();
    // JPEG is lossy, so the colour is checked against limits and not exact values.
    EXPECT_LT(preview.centre.red(), 40);
    EXPECT_GT(preview.centre.blue(), 200);
    EXPECT_EQ(preview.effectRect, QRectF(0, 0, 64, 48));
    EXPECT_EQ(preview.width, 64);
    EXPECT_EQ(pipeline->videoDimensions(), (FormatDescription::Dimensions { 64, 48 }));
}

TEST_F(CapturePipelineUvcTest, ControlsGoToTheStreamingDevice)
{
    addCamera({ fixture("frame-red.jpg") }, false);
    CaptureOptions withPowerLine = options();
    // The option's 1 reaches the camera as 2, while setPowerLineFrequency(1) below arrives as 1:
    // only the option is translated.
    withPowerLine.powerlineFreq = 1;
    start(withPowerLine);
    EXPECT_EQ(library.camera(kDeviceId).powerLineFrequency, 2) << "60 Hz, set once the camera is open";

    const std::shared_ptr<CameraControls> controls = pipeline->cameraControls();
    ASSERT_TRUE(controls);
    controls->setFocusAuto(true);
    controls->setAutoWhiteBalance(true);
    controls->setWhiteBalance(5100);
    controls->setPowerLineFrequency(1);
    // A copy of the camera's state, so it has to be taken after the last setter.
    const FakeUVCLibrary::Camera camera = library.camera(kDeviceId);
    EXPECT_EQ(camera.focusAuto, 1);
    EXPECT_EQ(camera.whiteBalanceAuto, 1);
    EXPECT_EQ(camera.whiteBalance, 5100);
    EXPECT_EQ(camera.powerLineFrequency, 1);
    EXPECT_EQ(controls->getWhiteBalance(), 5100);
    EXPECT_EQ(controls->getWhiteBalanceMin(), 2800);
    EXPECT_EQ(controls->getWhiteBalanceMax(), 6500);
    EXPECT_EQ(controls->getAutoWhiteBalance(), 1);

    // Starting and the setters above may have added transfers, so only those after this index
    // belong to setLedLamp().
    const std::size_t before = library.transfers().size();
    controls->setLedLamp(1);
    const auto transfers = library.transfers();
    ASSERT_EQ(transfers.size(), before + 2);
    // Setup packet (selector in the high byte of wValue), then the little-endian data.
    const auto data = [](const std::vector<std::uint8_t>& bytes) {
        return std::vector<std::uint8_t>(bytes.begin() + 8, bytes.end());
    };
    // wValue takes bytes 2 and 3 of the 8-byte setup packet, low byte first, so index 3 is the
    // selector.
    EXPECT_EQ(transfers[before][3], 0x13);
    EXPECT_EQ(data(transfers[before]), (std::vector<std::uint8_t> { 0x12, 0x00, 0x00, 0x70 }));
    EXPECT_EQ(transfers[before + 1][3], 0x14);
    EXPECT_EQ(data(transfers[before + 1]), (std::vector<std::uint8_t> { 0x01, 0x00, 0x00, 0x00 }));
}

TEST_F(CapturePipelineUvcTest, ALostCameraStopsThePipelineWithTheDisconnectionError)
{
    addCamera({ fixture("frame-red.jpg"), fixture("frame-blue.jpg"), fixture("frame-lime.jpg") }, true);
    start(options());
    // Three frames with the first one held back would give at most two previews, so reaching five
    // proves that the frames loop and the stream is live.
    ASSERT_TRUE(waitUntil([&] { return client.previews.size() >= 5; }));

    // Only the rig's V4L2 side is told of the unplugging; the UVC fake still has its camera and
    // frames.
    rig.unplugCamera();
    ASSERT_TRUE(waitUntil([&] { return !client.stopErrors.empty(); }));
    // A stop without an error is recorded as an empty optional, so this guards the dereference
    // below.
    ASSERT_TRUE(client.stopErrors.front());
    const Error& error = *client.stopErrors.front();
    EXPECT_EQ(error.domain, CaptureError::kDomain);
    EXPECT_EQ(error.code, -11808);
    EXPECT_EQ(error.localizedDescription, "Device was disconnected");
    EXPECT_EQ(error.localizedRecoverySuggestion, "Reconnect and try again.");
    EXPECT_EQ(library.openHandles(), 0) << "the stream ended with the session";

    rig.plugCamera();
    // options() takes its device from the registry, so starting before the camera is listed again
    // would pass a null device.
    ASSERT_TRUE(waitUntil([&] { return rig.camera() != nullptr; }));
    // Previews pile up over both runs, so the restart is measured from here.
    const std::size_t before = client.previews.size();
    start(options());
    EXPECT_TRUE(waitUntil([&] { return client.previews.size() >= before + 5; }));
}
