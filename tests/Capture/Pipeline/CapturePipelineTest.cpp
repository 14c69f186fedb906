#include "Capture/Pipeline/PipelineTestSupport.h"

#include "Capture/MovieRecorder.h"
#include "Platform/Capture/CaptureError.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Foundation/Exception.h"
#include "fakes/Usb/RecordingUsbTransport.h"
#include "support/MovieProbe.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

using namespace vistrel;
using namespace vistrel::test;

namespace {

std::shared_ptr<Queue> mainQueue()
{
    return std::shared_ptr<Queue>(&MainQueue::shared(), [](Queue*) {});
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
        && std::abs(a.blue() - b.blue()) < 40;
}

class CapturePipelineTest : public ::testing::Test {
protected:
    explicit CapturePipelineTest(std::uint32_t width = 160, std::uint32_t height = 120, std::uint32_t fps = 30)
        : rig(width, height, fps)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(rig.camera());
        ASSERT_TRUE(rig.microphone()) << "the test sound server's sine source";
    }

    void TearDown() override { pipeline.reset(); }

    CapturePipelineServices services()
    {
        CapturePipelineServices services;
        services.deviceRegistry = &rig.registry();
        services.findCameraControlTransport = [this](std::uint32_t locationId) -> std::unique_ptr<UsbControlTransport> {
            requestedLocationId = locationId;
            auto transport = std::make_unique<RecordingUsbTransport>();
            transport_ = transport.get();
            return transport;
        };
        return services;
    }

    void start(CaptureOptions options)
    {
        if (!pipeline)
            pipeline = std::make_unique<CapturePipeline>(&client, mainQueue(), services());
        pipeline->startRunning(options);
    }

    bool waitForPreviews(std::size_t count)
    {
        return waitUntil([&] { return client.previews.size() >= count; });
    }

    QString moviePath(const QString& name) const { return QDir(isolatedRoot()).filePath(name); }

    // Starts a recording and returns once the recorder has taken frames for about `seconds`;
    // the wall-clock time from the start report to the return is the time recorded.
    double record(const QString& path, double seconds)
    {
        // The sound track is set up from the first microphone sample.
        EXPECT_TRUE(waitUntil([&] { return pipeline->outputAudioFormatDescription() != nullptr; }));
        pipeline->setRecordingURL(QUrl::fromLocalFile(path));
        pipeline->startRecording();
        EXPECT_TRUE(waitUntil([&] { return pipeline->recordingStatus() == RecordingStatus::Recording; }));
        const auto started = std::chrono::steady_clock::now();
        waitUntil([] { return false; }, std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }

    CaptureRig rig;
    PipelineClient client;
    RecordingUsbTransport* transport_ = nullptr;
    std::uint32_t requestedLocationId = 0;
    std::unique_ptr<CapturePipeline> pipeline;
};

} // namespace

TEST_F(CapturePipelineTest, PreviewFramesCarryTheEffectRectAtTheCameraRate)
{
    const CaptureOptions options = rig.options(false);
    start(options);
    EXPECT_EQ(options.videoDevice->activeFormat(), options.avfVideoFormat);
    EXPECT_FALSE(options.videoDevice->isLockedForConfiguration()) << "unlocked once the session runs";
    pipeline->renderer().setRotateDegree(90);
    ASSERT_TRUE(waitForPreviews(40));

    // A quarter turn of 160 × 120 fits at 0.75 into the middle of the frame.
    const QRectF turned(35, 0, 90, 120);
    const PipelineClient::Preview last = client.previews.back();
    EXPECT_EQ(last.width, 160);
    EXPECT_EQ(last.height, 120);
    EXPECT_NEAR(last.effectRect.x(), turned.x(), 0.01);
    EXPECT_NEAR(last.effectRect.width(), turned.width(), 0.01);
    EXPECT_NEAR(last.effectRect.height(), turned.height(), 0.01);
    EXPECT_EQ(last.effectRect, pipeline->renderer().effectRect());
    EXPECT_TRUE(client.previewsOnMainThread);
    // Measured on the camera's time stamps, so never above the camera's rate. How far below it a
    // busy machine falls (the capture discards frames while the pipeline is still at the one
    // before) depends on the machine: the live bench measures that, the meter's own tests the
    // counting.
    EXPECT_LE(pipeline->videoFrameRate(), 30.05);
    EXPECT_GT(pipeline->videoFrameRate(), 0);
    EXPECT_EQ(pipeline->videoDimensions(), (FormatDescription::Dimensions { 160, 120 }));
    for (std::size_t i = 1; i < client.previews.size(); ++i)
        EXPECT_LT(client.previews[i - 1].presentationTime, client.previews[i].presentationTime) << i;

    pipeline->stopRunning();
    ASSERT_TRUE(waitUntil([&] { return client.notifications.size() >= 2; }));
    EXPECT_EQ(client.notifications.front().name, CaptureSessionNotification::Name::DidStartRunning);
    EXPECT_EQ(client.notifications.back().name, CaptureSessionNotification::Name::DidStopRunning);
    EXPECT_TRUE(client.events.empty());
}

TEST_F(CapturePipelineTest, ABusyClientGetsOnlyTheNewestFrame)
{
    start(rig.options(false));
    ASSERT_TRUE(waitForPreviews(2));
    // While the main thread is busy, about fifteen frames render and queue their hand-off.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::size_t before = client.previews.size();
    QCoreApplication::processEvents();
    EXPECT_GE(client.previews.size(), before + 1);
    EXPECT_LE(client.previews.size(), before + 2) << "older frames are skipped, not queued";
}

TEST_F(CapturePipelineTest, RecordingWritesAMovieOfTheRecordedLength)
{
    start(rig.options(true));
    ASSERT_TRUE(waitForPreviews(2));
    const QString path = moviePath("recording.mov");
    // The test sound server's sine source hands over two seconds of sound at a time: a longer
    // recording is sure to hold some of it.
    const double recorded = record(path, 4.5);
    pipeline->stopRecording();
    ASSERT_TRUE(waitUntil([&] { return client.events.size() >= 2; }));
    EXPECT_EQ(pipeline->recordingStatus(), RecordingStatus::Idle);
    EXPECT_EQ(client.events, (std::vector<std::string> { "RecordingDidStart", "RecordingDidStop" }));
    EXPECT_FALSE(pipeline->recorder());

    const auto movie = MovieProbe::read(path);
    ASSERT_TRUE(movie);
    const MovieProbe::Track* video = movie->track("video");
    const MovieProbe::Track* audio = movie->track("audio");
    ASSERT_TRUE(video);
    ASSERT_TRUE(audio);
    EXPECT_EQ(video->codec, "h264");
    EXPECT_EQ(video->width, 160);
    EXPECT_EQ(video->height, 120);
    EXPECT_EQ(audio->codec, "aac");
    ASSERT_FALSE(video->packets.empty());
    // Frames of 1/30 s, give or take the frames between the reports and the calls.
    const double videoLength
        = video->packets.back().ptsSeconds + video->packets.back().durationSeconds - video->packets.front().ptsSeconds;
    EXPECT_NEAR(videoLength, recorded, 0.2);
    EXPECT_GE(audio->packets.size(), 40u) << "about a second of sound at least";
    // Sound is timed when it was captured, not when it arrived (the sine source posts two seconds
    // at once): it starts with the picture and never runs past it.
    ASSERT_FALSE(audio->packets.empty());
    EXPECT_NEAR(audio->packets.front().ptsSeconds, video->packets.front().ptsSeconds, 0.1);
    EXPECT_LE(audio->packets.back().ptsSeconds, video->packets.back().ptsSeconds + 0.1);
}

TEST_F(CapturePipelineTest, RecordingStateRules)
{
    pipeline = std::make_unique<CapturePipeline>(&client, mainQueue(), services());
    pipeline->stopRecording();
    EXPECT_EQ(pipeline->recordingStatus(), RecordingStatus::Idle);
    try {
        pipeline->startRecording();
        FAIL() << "no recording URL";
    } catch (const InvalidArgumentException& exception) {
        EXPECT_EQ(exception.reason(), "Recording URL not specified");
    }
    EXPECT_EQ(pipeline->recordingStatus(), RecordingStatus::Idle);

    start(rig.options(true));
    ASSERT_TRUE(waitForPreviews(2));
    pipeline->setRecordingURL(QUrl::fromLocalFile(moviePath("states.mov")));
    pipeline->startRecording();
    // The recorder is still preparing its file: this stop is ignored.
    pipeline->stopRecording();
    try {
        pipeline->startRecording();
        FAIL() << "a second start";
    } catch (const InternalInconsistencyException& exception) {
        EXPECT_EQ(exception.reason(), "Already recording");
    }
    ASSERT_TRUE(waitUntil([&] { return !client.events.empty(); }));
    EXPECT_EQ(client.events, (std::vector<std::string> { "RecordingDidStart" }));
    EXPECT_EQ(pipeline->recordingStatus(), RecordingStatus::Recording);

    // Stopping the pipeline ends the recording normally.
    pipeline->stopRunning();
    ASSERT_TRUE(waitUntil([&] { return client.events.size() == 2; }));
    EXPECT_EQ(client.events.back(), "RecordingDidStop");
    EXPECT_TRUE(MovieProbe::read(moviePath("states.mov")));
}

TEST_F(CapturePipelineTest, StartingToRecordBeforeTheFirstFrameFails)
{
    CaptureOptions options = rig.options(false);
    options.videoDevice.reset();
    start(options);
    pipeline->setRecordingURL(QUrl::fromLocalFile(moviePath("nothing.mov")));
    pipeline->startRecording();
    ASSERT_TRUE(waitUntil([&] { return !client.events.empty(); }));
    EXPECT_EQ(client.events, (std::vector<std::string> { "RecordingDidFail" }));
    EXPECT_EQ(client.recordingErrors.front(), MovieRecorder::cannotSetupInputError());
    EXPECT_EQ(pipeline->recordingStatus(), RecordingStatus::Idle);
}

TEST_F(CapturePipelineTest, CameraUnpluggedWhileRecordingFinishesTheMovie)
{
    start(rig.options(true));
    ASSERT_TRUE(waitForPreviews(2));
    const QString path = moviePath("unplugged.mov");
    record(path, 0);
    // A second of the movie written, by the recorder's own clock rather than the wall's, which a
    // busy machine would stretch.
    double written = 0;
    ASSERT_TRUE(waitUntil([&] {
        const std::shared_ptr<MovieRecorder> recorder = pipeline->recorder();
        written = recorder ? (recorder->latestSemapleTime() - recorder->startRecordTime()).seconds() : 0;
        return written >= 1.0;
    }));

    rig.unplugCamera();
    ASSERT_TRUE(waitUntil([&] { return client.events.size() >= 3; }));
    EXPECT_EQ(client.events, (std::vector<std::string> { "RecordingDidStart", "DidStopRunning", "RecordingDidStop" }));
    ASSERT_TRUE(client.stopErrors.front());
    const Error& error = *client.stopErrors.front();
    EXPECT_EQ(error.domain, CaptureError::kDomain);
    EXPECT_EQ(error.code, -11808);
    EXPECT_EQ(error.localizedDescription, "Device was disconnected");
    EXPECT_EQ(error.localizedRecoverySuggestion, "Reconnect and try again.");

    const auto movie = MovieProbe::read(path);
    ASSERT_TRUE(movie);
    const MovieProbe::Track* video = movie->track("video");
    ASSERT_TRUE(video);
    ASSERT_FALSE(video->packets.empty());
    // All that was written before the camera went is in the movie (the last sound block may
    // have run up to a tenth of a second past the last frame).
    const double videoLength
        = video->packets.back().ptsSeconds + video->packets.back().durationSeconds - video->packets.front().ptsSeconds;
    EXPECT_GE(videoLength, written - 0.2);

    // Plugged in again, the camera runs in the same pipeline.
    rig.plugCamera();
    ASSERT_TRUE(waitUntil([&] { return rig.camera() != nullptr; }));
    const std::size_t before = client.previews.size();
    pipeline->startRunning(rig.options(true));
    EXPECT_TRUE(waitForPreviews(before + 5));
}

TEST_F(CapturePipelineTest, ACameraThatCannotBeOpenedStopsThePipeline)
{
    const CaptureOptions options = rig.options(false);
    rig.unplugCamera();
    ASSERT_TRUE(waitUntil([&] { return rig.camera() == nullptr; }));
    start(options);
    ASSERT_TRUE(waitUntil([&] { return !client.events.empty(); }));
    EXPECT_EQ(client.events, (std::vector<std::string> { "DidStopRunning" }));
    ASSERT_TRUE(client.stopErrors.front());
    EXPECT_EQ(client.stopErrors.front()->code, CaptureError::DeviceNotConnected);
    EXPECT_FALSE(options.videoDevice->isLockedForConfiguration());

    rig.plugCamera();
    ASSERT_TRUE(waitUntil([&] { return rig.camera() != nullptr; }));
    pipeline->startRunning(rig.options(false));
    EXPECT_TRUE(waitForPreviews(3));
}

TEST_F(CapturePipelineTest, ControlsGoToTheCameraAtItsLocation)
{
    CaptureOptions options = rig.options(false);
    options.powerlineFreq = 0;
    start(options);
    // USB 1-2.3 on bus 1: bus << 24 | 2 << 20 | 3 << 16.
    EXPECT_EQ(requestedLocationId, 0x01230000u);
    ASSERT_TRUE(transport_);
    const std::shared_ptr<CameraControls> controls = pipeline->cameraControls();
    ASSERT_TRUE(controls);

    struct Case {
        const char* name;
        std::function<void()> call;
        std::uint8_t bRequest;
        std::uint8_t selector;
        std::uint8_t unit;
    };
    const Case cases[] = {
        { "power line 50 Hz at setup", [] {}, 0x01, 0x05, 2 },
        { "focus auto", [&] { controls->setFocusAuto(true); }, 0x01, 0x08, 1 },
        { "white balance auto", [&] { controls->setAutoWhiteBalance(false); }, 0x01, 0x0B, 2 },
        { "white balance auto read", [&] { controls->getAutoWhiteBalance(); }, 0x81, 0x0B, 2 },
        { "white balance", [&] { controls->setWhiteBalance(4600); }, 0x01, 0x0A, 2 },
        { "white balance read", [&] { controls->getWhiteBalance(); }, 0x81, 0x0A, 2 },
        { "white balance minimum", [&] { controls->getWhiteBalanceMin(); }, 0x82, 0x0A, 2 },
        { "white balance maximum", [&] { controls->getWhiteBalanceMax(); }, 0x83, 0x0A, 2 },
        { "power line 60 Hz", [&] { controls->setPowerLineFrequency(2); }, 0x01, 0x05, 2 },
        { "lamp: parameter id", [&] { controls->setLedLamp(1); }, 0x01, 0x13, 3 },
        { "lamp: value", [] {}, 0x01, 0x14, 3 },
        { "zoom in: parameter id", [&] { controls->setParamData(CameraControls::kParamZoomIn, 1); }, 0x01, 0x13, 3 },
        { "zoom in: value", [] {}, 0x01, 0x14, 3 },
        { "parameter read: id", [&] { controls->getParam(CameraControls::kParamZoomOut); }, 0x01, 0x13, 3 },
        { "parameter read: value", [] {}, 0x81, 0x14, 3 },
    };
    for (const Case& c : cases)
        c.call();
    const auto& sent = transport_->sent();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::vector<std::uint8_t>& bytes = sent[i].bytes;
        EXPECT_EQ(bytes[1], cases[i].bRequest) << cases[i].name;
        EXPECT_EQ(bytes[3], cases[i].selector) << cases[i].name;
        EXPECT_EQ(bytes[5], cases[i].unit) << cases[i].name;
    }
    EXPECT_EQ(sent[0].bytes.back(), 1) << "50 Hz";
    EXPECT_EQ(sent[8].bytes.back(), 2) << "60 Hz";

    pipeline->stopRunning();
    EXPECT_EQ(pipeline->cameraControls(), nullptr) << "no camera, no answer";
}

TEST_F(CapturePipelineTest, MicrophoneGainUsesTheSinglePrecisionFactor)
{
    CaptureOptions options = rig.options(true);
    options.audioVolumeGain = -6;
    start(options);
    const CaptureConnectionRef connection = pipeline->audioConnection();
    ASSERT_TRUE(connection);
    ASSERT_FALSE(connection->audioChannels().empty());
    EXPECT_EQ(
        connection->audioChannels().front()->volume(), static_cast<float>(std::pow(10.0, -6 * 0.05000000074505806)));

    // At 200 dB the single-precision factor is visible even in a float gain.
    pipeline->setMicphoneVolume(200);
    const float expected = static_cast<float>(std::pow(10.0, 200 * 0.05000000074505806));
    EXPECT_NE(expected, 1e10f);
    for (const auto& channel : connection->audioChannels())
        EXPECT_EQ(channel->volume(), expected);
}

namespace {

// A camera wider than the output: previews are scaled to 1920 wide, stills are not.
class CapturePipelineSnapshotTest : public CapturePipelineTest {
protected:
    CapturePipelineSnapshotTest()
        : CapturePipelineTest(2592, 1944, 5)
    {
    }
};

} // namespace

TEST_F(CapturePipelineSnapshotTest, ASnapshotIsOneStillAtTheCameraResolutionWithTheEffects)
{
    start(rig.options(false));
    pipeline->renderer().setFlippedH(true);
    ASSERT_TRUE(waitForPreviews(1));
    pipeline->setReqSnapImage(true);
    ASSERT_TRUE(waitUntil([&] { return !client.stills.empty(); }));
    EXPECT_FALSE(pipeline->reqSnapImage());
    const std::size_t previews = client.previews.size();
    ASSERT_TRUE(waitForPreviews(previews + 2));
    EXPECT_EQ(client.stills.size(), 1u);

    const QImage& still = client.stills.front();
    EXPECT_EQ(still.size(), QSize(2592, 1944));
    // Mirrored: the camera's blue right half is on the left.
    EXPECT_TRUE(near(still.pixelColor(100, 1000), Qt::blue)) << still.pixelColor(100, 1000).name().toStdString();
    EXPECT_TRUE(near(still.pixelColor(2500, 1000), Qt::red));
    EXPECT_EQ(client.previews.back().width, 1920);
    EXPECT_EQ(client.previews.back().height, 1440);
}
