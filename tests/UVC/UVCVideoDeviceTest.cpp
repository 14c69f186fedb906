/*
 * Runs UVCVideoDevice against a fake libuvc and checks streaming, camera controls and the release
 * of what was opened. The fixture registers one camera with five canned frames; a test makes a
 * device, starts the stream and then looks at the frames the delegate received or at the calls the
 * library recorded. Frames reach the delegate through a dispatch queue, so a test must first wait
 * for the library to deliver them and then drain the queue before it counts. Controls work only
 * between a successful start and the stop.
 */
#include "UVC/UVCVideoDevice.h"

#include "LogCapture.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Media/HostClock.h"
#include "fakes/Uvc/FakeUVCLibrary.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <thread>

namespace vistrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Step = test::FakeUVCLibrary::Step;
constexpr std::uint32_t kCameraId = 0x04FC6330;

Bytes fixture(const char* name)
{
    // A missing file is recorded as a failure but does not end the test, because a function that
    // returns a value cannot use ASSERT; the result is then empty.
    QFile file(test::fixturePath(QString("uvc/") + name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

// Collects the frames the device hands over, with the queue they came on.
class RecordingDelegate final : public UVCVideoDeviceDelegate {
public:
    struct Frame {
        QRgb centre;
        QRectF extent;
        MediaTime timeStamp;
        bool onCallbackQueue;
        UVCVideoDevice* device;
    };

    explicit RecordingDelegate(std::shared_ptr<DispatchQueue> queue)
        : queue_(std::move(queue))
    {
    }

    void uvcDeviceDidOutputImageTimeStamp(
        UVCVideoDevice* device, const FilterImage& image, const MediaTime& timeStamp) override
    {
        // The picture is converted before the lock is taken, so a test waiting for frames is not
        // held up by it. The queue check must happen inside this call, as it tells which queue is
        // running right now.
        const QImage picture = image.toQImage();
        std::lock_guard lock(lock_);
        frames_.push_back({ picture.pixel(picture.width() / 2, picture.height() / 2), image.extent(), timeStamp,
            queue_->isCurrent(), device });
        arrived_.notify_all();
    }

    // Waits (without a deadline that could make the test flaky on a busy machine, but bounded
    // so that a broken stream fails instead of hanging) for `count` frames.
    std::vector<Frame> waitForFrames(std::size_t count)
    {
        // On a timeout this returns the frames that did arrive, so a caller that depends on the
        // number has to check it.
        std::unique_lock lock(lock_);
        arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return frames_.size() >= count; });
        return frames_;
    }

    std::vector<Frame> frames()
    {
        std::lock_guard lock(lock_);
        return frames_;
    }

private:
    std::shared_ptr<DispatchQueue> queue_;
    std::mutex lock_;
    std::condition_variable arrived_;
    std::vector<Frame> frames_;
};

class UVCVideoDeviceTest : public ::testing::Test {
protected:
    UVCVideoDeviceTest()
    {
        test::FakeUVCLibrary::Camera camera;
        camera.deviceID = kCameraId;
        UVCDeviceDescriptors descriptors;
        descriptors.bcdUVC = 0x0100;
        descriptors.controlInterfaceNumber = 0;
        descriptors.extensionUnitIds = { 4, 6 };
        camera.descriptors = descriptors;
        // Five frames of which three can be decoded: red, lime and blue, with a corrupt one and an
        // empty one in between. That shows a bad frame does not stop the stream.
        camera.frames = { fixture("frame-red.jpg"), fixture("corrupt.jpg"), fixture("frame-lime.jpg"), {},
            fixture("frame-blue.jpg") };
        camera.extensionAnswers[0x14] = 0x01020304;
        library.addCamera(camera);
    }

    std::unique_ptr<UVCVideoDevice> makeDevice()
    {
        // The device gets a plain pointer to the delegate and a reference to the library. Both are
        // members of the fixture, so they outlive a device held by the test body.
        auto device = std::make_unique<UVCVideoDevice>(&delegate, queue, library);
        device->setDeviceID(kCameraId);
        device->setFormat(UVCVideoFormat(UVCVideoFormat::kFourccMJPG, { 64, 48 }));
        device->setMinFrameDuration(MediaTime::make(1, 30));
        return device;
    }

    // Every reference and handle given back.
    void expectClosed(const UVCVideoDevice& device)
    {
        EXPECT_FALSE(device.streaming());
        EXPECT_EQ(library.heldDevices(), 0);
        EXPECT_EQ(library.openHandles(), 0);
        // The fake notes misuse as a call whose name begins with "fault"; balanced counts alone
        // would not reveal it.
        for (const auto& call : library.calls()) {
            EXPECT_FALSE(call.starts_with("fault")) << call;
        }
    }

    test::FakeUVCLibrary library;
    // Must stay ahead of `delegate`, which is initialised from it.
    std::shared_ptr<DispatchQueue> queue = DispatchQueue::create("capturepipeline.video");
    RecordingDelegate delegate { queue };
};

TEST_F(UVCVideoDeviceTest, FramesArriveDecodedInOrderOnTheCallbackQueue)
{
    test::LogCapture log;
    auto device = makeDevice();
    const MediaTime before = HostClock::now();
    device->startStream();
    EXPECT_TRUE(device->streaming());
    const auto request = library.lastStreamRequest();
    EXPECT_EQ(request.format, UVC_FRAME_FORMAT_MJPEG);
    EXPECT_EQ(request.width, 64);
    EXPECT_EQ(request.height, 48);
    EXPECT_EQ(request.fps, 30);

    library.waitUntilFramesDelivered();
    // The library has handed over its frames by now, but their blocks may still be queued. An
    // empty synchronous block returns only after those before it have run.
    queue->sync([] {});
    const auto frames = delegate.frames();
    ASSERT_EQ(frames.size(), 3u) << "the corrupt and the empty frame are dropped";
    const QRgb expected[] = { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255) };
    // Starting from the time before the stream began, the loop checks both that no stamp is older
    // than the start and that the stamps never run backwards.
    MediaTime previous = before;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // JPEG is lossy, so the colour may be off by a few steps.
        EXPECT_NEAR(qRed(frames[i].centre), qRed(expected[i]), 8) << i;
        EXPECT_NEAR(qGreen(frames[i].centre), qGreen(expected[i]), 8) << i;
        EXPECT_NEAR(qBlue(frames[i].centre), qBlue(expected[i]), 8) << i;
        EXPECT_EQ(frames[i].extent, QRectF(0, 0, 64, 48));
        EXPECT_TRUE(frames[i].onCallbackQueue);
        EXPECT_EQ(frames[i].device, device.get());
        EXPECT_GE(frames[i].timeStamp, previous) << "host time of arrival";
        previous = frames[i].timeStamp;
    }

    device->stopStream();
    expectClosed(*device);
    EXPECT_TRUE(log.contains("start stream"));
    EXPECT_TRUE(log.contains("stop stream"));
}

TEST_F(UVCVideoDeviceTest, StartingTwiceKeepsTheFirstStream)
{
    test::LogCapture log;
    auto device = makeDevice();
    device->startStream();
    device->startStream();
    EXPECT_TRUE(log.contains("already running"));
    const auto calls = library.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "uvc_start_streaming"), 1);
    EXPECT_EQ(library.openHandles(), 1);
}

TEST_F(UVCVideoDeviceTest, FrameRateComesFromTheFrameDuration)
{
    struct Case {
        MediaTime duration;
        int fps;
    };
    for (const auto& c : { Case { MediaTime::invalid(), 0 }, Case { MediaTime::make(1, 30), 30 },
             Case { MediaTime::make(333333, 10000000), 30 }, Case { MediaTime::make(666666, 10000000), 15 },
             Case { MediaTime::zero(), 0 } }) {
        auto device = makeDevice();
        device->setMinFrameDuration(c.duration);
        device->startStream();
        EXPECT_EQ(library.lastStreamRequest().fps, c.fps) << c.duration.description();
    }
}

TEST_F(UVCVideoDeviceTest, EveryFailingStepLeavesTheDeviceClosed)
{
    struct Case {
        Step step;
        const char* perror;
    };
    // The steps are listed in the order a start goes through them, so each round has more to undo:
    // nothing is held when the search fails, while a failure at the last step leaves an open
    // handle and a device reference to give back.
    for (const auto& c : { Case { Step::FindDevice, "uvc_find_device: -4" }, Case { Step::Open, "uvc_open: -4" },
             Case { Step::GetStream, "get_stream: -4" }, Case { Step::StartStreaming, "start_streaming: -4" } }) {
        library.failAt(c.step, UVC_ERROR_NO_DEVICE);
        auto device = makeDevice();
        device->startStream();
        EXPECT_EQ(library.perrors().back(), c.perror);
        expectClosed(*device);
        EXPECT_EQ(device->getWhiteBalance(), 0);
        EXPECT_FALSE(device->setParamData(0x010000A1, 1));
    }
    // A planted failure stays until it is cleared. The error below then comes from the unknown
    // device id alone.
    library.failAt(Step::None);
    auto device = makeDevice();
    device->setDeviceID(0x12345678);
    device->startStream();
    EXPECT_EQ(library.perrors().back(), "uvc_find_device: -4") << "an absent camera";
    expectClosed(*device);
}

TEST_F(UVCVideoDeviceTest, DestructionWhileStreamingStopsCleanly)
{
    // A copy of the registered camera; the change takes effect only when it is handed back with
    // addCamera, before the stream starts.
    auto looping = library.camera(kCameraId);
    looping.loopFrames = true;
    library.addCamera(looping);
    auto device = makeDevice();
    device->startStream();
    delegate.waitForFrames(5);
    device.reset();
    // Counted after the destructor has returned. A block still in the queue would run in the sync
    // that follows and raise the number if it reached the delegate.
    const auto delivered = delegate.frames().size();
    queue->sync([] {});
    EXPECT_EQ(delegate.frames().size(), delivered) << "no call after destruction";
    EXPECT_GE(delivered, 5u);
    EXPECT_EQ(library.heldDevices(), 0);
    EXPECT_EQ(library.openHandles(), 0);
}

// Control calls from a second thread run against the frame delivery and against stopStream. Their
// results are ignored because they depend on whether the stream was still open; what counts is
// that nothing crashes, hangs or stays open.
TEST_F(UVCVideoDeviceTest, ControlsMayOverlapStreamingAndStopping)
{
    auto looping = library.camera(kCameraId);
    looping.loopFrames = true;
    library.addCamera(looping);
    auto device = makeDevice();
    device->startStream();
    std::atomic<bool> done { false };
    std::thread mainThread([&] {
        while (!done) {
            device->setWhiteBalance(5000);
            device->getWhiteBalanceMax();
            device->setParamData(0x010000A1, 1);
        }
    });
    delegate.waitForFrames(3);
    device->stopStream();
    // Set only after the stop, so that the thread keeps calling while the device closes. The join
    // has to come before the check of the open handles.
    done = true;
    mainThread.join();
    expectClosed(*device);
}

TEST_F(UVCVideoDeviceTest, AClearedDelegateGetsNoFrames)
{
    auto device = makeDevice();
    device->setDelegate(nullptr);
    device->startStream();
    // Frames are still delivered by the library, so the empty list shows that the device drops
    // them and not that none came.
    library.waitUntilFramesDelivered();
    queue->sync([] {});
    EXPECT_TRUE(delegate.frames().empty());
}

TEST_F(UVCVideoDeviceTest, ControlsReachTheOpenCamera)
{
    test::LogCapture log;
    auto device = makeDevice();
    device->startStream();

    device->setFocusAuto(true);
    EXPECT_TRUE(device->setWhiteBalance(5100));
    EXPECT_EQ(device->getWhiteBalance(), 5100);
    EXPECT_EQ(device->getWhiteBalanceMin(), 2800);
    EXPECT_EQ(device->getWhiteBalanceMax(), 6500);
    EXPECT_TRUE(device->setAutoWhiteBalance(true));
    EXPECT_EQ(device->getAutoWhiteBalance(), 1);
    // The request does reach the camera, as the 0 in `whiteBalanceAuto` below shows. The return
    // value is the resulting on state, so false is no sign of failure here.
    EXPECT_FALSE(device->setAutoWhiteBalance(false)) << "true only when switched on";
    device->setPowerLineFrequency(1);

    const auto camera = library.camera(kCameraId);
    EXPECT_EQ(camera.focusAuto, 1);
    EXPECT_EQ(camera.whiteBalance, 5100);
    EXPECT_EQ(camera.whiteBalanceAuto, 0);
    EXPECT_EQ(camera.powerLineFrequency, 1);
    EXPECT_TRUE(log.contains("uvc_set_focus_auto 1"));
    EXPECT_TRUE(log.contains("uvc_set_power_line_frequency 1"));
    const auto calls = library.calls();
    // 131 is 0x83, the request code for reading the maximum.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "uvc_get_white_balance_temperature 131"), calls.end())
        << "GET_MIN is 0x82";
}

TEST_F(UVCVideoDeviceTest, FailingControlsAnswerZero)
{
    auto failing = library.camera(kCameraId);
    // Only the controls fail; the stream itself starts, so these zeros come from an open device.
    failing.controlsFail = true;
    library.addCamera(failing);
    auto device = makeDevice();
    device->startStream();
    EXPECT_FALSE(device->setWhiteBalance(5100));
    EXPECT_EQ(device->getWhiteBalance(), 0);
    EXPECT_EQ(device->getWhiteBalanceMax(), 0);
    EXPECT_FALSE(device->setAutoWhiteBalance(true));
    EXPECT_EQ(device->getAutoWhiteBalance(), 0);
}

// The device is never started. No library call may be made at all, which the two empty lists at
// the end confirm.
TEST_F(UVCVideoDeviceTest, ControlsOnAClosedDeviceDoNothing)
{
    auto device = makeDevice();
    device->setFocusAuto(true);
    device->setPowerLineFrequency(2);
    EXPECT_FALSE(device->setWhiteBalance(5000));
    EXPECT_EQ(device->getWhiteBalanceMin(), 0);
    // Differs from an open camera whose controls fail, where the same call returns false. A true
    // result is thus no proof that a camera received the request.
    EXPECT_TRUE(device->setAutoWhiteBalance(true)) << "the value asked for";
    EXPECT_FALSE(device->setAutoWhiteBalance(false));
    EXPECT_EQ(device->getParam(0x70000012), 0u);
    EXPECT_FALSE(device->setLedLamp(1));
    EXPECT_TRUE(library.calls().empty());
    EXPECT_TRUE(library.transfers().empty());
}

// The camera lists units 4 and 6, and byte 5 of all four requests is 0x04. Setting sends the id
// with selector 0x13 and then the value with 0x14; reading sends the id and then asks for 0x14,
// whose planted answer is 0x01020304.
TEST_F(UVCVideoDeviceTest, VendorParametersGoToTheFirstExtensionUnit)
{
    auto device = makeDevice();
    device->startStream();

    EXPECT_TRUE(device->setLedLamp(1));
    EXPECT_EQ(device->getParam(0x010000A1), 0x01020304u);
    const auto transfers = library.transfers();
    ASSERT_EQ(transfers.size(), 4u);
    EXPECT_EQ(transfers[0], (Bytes { 0x21, 0x01, 0x00, 0x13, 0x00, 0x04, 0x04, 0x00, 0x12, 0x00, 0x00, 0x70 }));
    EXPECT_EQ(transfers[1], (Bytes { 0x21, 0x01, 0x00, 0x14, 0x00, 0x04, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00 }));
    EXPECT_EQ(transfers[2], (Bytes { 0x21, 0x01, 0x00, 0x13, 0x00, 0x04, 0x04, 0x00, 0xA1, 0x00, 0x00, 0x01 }));
    EXPECT_EQ(transfers[3], (Bytes { 0xA1, 0x81, 0x00, 0x14, 0x00, 0x04, 0x04, 0x00 }));
}

TEST_F(UVCVideoDeviceTest, AFailedParameterIdStopsTheRequest)
{
    auto device = makeDevice();
    device->startStream();
    // Failed transfers are recorded as well, so the two below are the id requests of the set and
    // of the get.
    library.failControlTransfersFrom(0);
    EXPECT_FALSE(device->setParamData(0x010000A2, 1));
    EXPECT_EQ(device->getParam(0x010000A2), 0u);
    EXPECT_EQ(library.transfers().size(), 2u) << "one id request each, no value request";
}

// With an empty unit list there is no unit to address. The stream still starts, but setting
// returns false and reading returns 0 without any transfer.
TEST_F(UVCVideoDeviceTest, ACameraWithoutExtensionUnitGetsNoRequest)
{
    auto plain = library.camera(kCameraId);
    plain.descriptors->extensionUnitIds.clear();
    library.addCamera(plain);
    auto device = makeDevice();
    device->startStream();
    EXPECT_FALSE(device->setLedLamp(1));
    EXPECT_EQ(device->getParam(0x70000012), 0u);
    EXPECT_TRUE(library.transfers().empty());
}

} // namespace
} // namespace vistrel
