/*
 * Plays movie and picture files as cameras and checks what comes out, partly on a FileCamera made
 * directly and partly through a registry built on VirtualBackend. A FrameRecorder opens a stream
 * on the device, gathers the JPEG frames its callbacks receive, closes the stream and hands back
 * the first ones, which the tests compare byte for byte. The last test instead runs a whole
 * capture session and compares decoded pixels. Damaged inputs are written under isolatedRoot(), so
 * the fixtures themselves stay unchanged.
 */
#include "Platform/Capture/CaptureTestSupport.h"

#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureVideoDataOutput.h"
#include "Platform/Capture/VideoFrameDecoder.h"
#include "Platform/Capture/Virtual/DemoCamera.h"
#include "Platform/Capture/Virtual/FileCamera.h"
#include "Platform/Capture/Virtual/VirtualBackend.h"
#include "Platform/Dispatch/DispatchQueue.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

using namespace vistrel;
using namespace vistrel::test;

namespace {

std::string fixture(const char* name)
{
    return fixturePath(QStringLiteral("capture/") + name).toStdString();
}

// Puts the path straight into the configuration, without going through the environment variable.
// The registry owns its single backend.
std::unique_ptr<CaptureDeviceRegistry> registryWithFile(const std::string& path)
{
    VirtualBackend::Configuration configuration;
    configuration.cameraFile = path;
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    backends.push_back(std::make_unique<VirtualBackend>(configuration));
    return std::make_unique<CaptureDeviceRegistry>(std::move(backends));
}

// Keeps the JPEG frames a stream delivers.
class FrameRecorder final : public CaptureStreamClient {
public:
    // Copies the bytes and the time under one lock, so frames_ and times_ have the same length
    // whenever another thread holds the mutex.
    void streamDidCaptureVideoFrame(const CapturedVideoFrame& frame) override
    {
        std::lock_guard lock(mutex_);
        frames_.emplace_back(frame.data.begin(), frame.data.end());
        times_.push_back(frame.presentationTime);
    }
    void streamDidCaptureAudio(
        std::vector<std::uint8_t>, std::int64_t, const FormatDescriptionRef&, const MediaTime&) override
    {
    }
    // A failure is only noted here. record() reports it after the stream has been closed.
    void streamDidFail(const Error&) override
    {
        std::lock_guard lock(mutex_);
        failed_ = true;
    }

    // The first `count` frames, once that many have come.
    std::vector<std::vector<std::uint8_t>> record(CaptureDevice& device, std::size_t count)
    {
        Error error;
        std::unique_ptr<CaptureStream> stream = device.openStream(*this, &error);
        EXPECT_TRUE(stream) << error.description().toStdString();
        if (!stream)
            return {};
        // If the wait ends without enough frames, the expectation fails but the method goes on and
        // may return fewer than `count`. Callers therefore assert the size before they index the
        // result.
        EXPECT_TRUE(waitUntil([&] { return size() >= count; }));
        // The stream is closed before the lock is taken. The callbacks need the same mutex, so
        // closing it with the lock held could hang if the close waits for a callback.
        stream.reset();
        std::lock_guard lock(mutex_);
        EXPECT_FALSE(failed_);
        // Times must rise strictly over all frames received, also where a movie starts again from
        // its first frame.
        for (std::size_t i = 1; i < times_.size(); ++i)
            EXPECT_GT(times_[i], times_[i - 1]);
        // More frames than asked for can arrive between the end of the wait and the close. The min
        // keeps a short recording short, where a plain resize would pad it with empty frames.
        frames_.resize(std::min(frames_.size(), count));
        return frames_;
    }

private:
    // Takes the mutex itself, so it must not be called with the lock held: std::mutex is not
    // recursive.
    std::size_t size() const
    {
        std::lock_guard lock(mutex_);
        return frames_.size();
    }

    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> frames_;
    std::vector<MediaTime> times_;
    bool failed_ = false;
};

// A fixture and the one frame duration its camera must report, as both ends of the rate range and
// as the active minimum.
struct FileCase {
    const char* name;
    MediaTime frameDuration;
};

const FileCase kFiles[] = {
    { "movie-mjpeg.mov", MediaTime::make(1, 15) },
    { "movie-h264.mp4", MediaTime::make(1, 25) },
    { "still.png", MediaTime::make(1, 30) },
};

// A copy of the Motion-JPEG movie whose sixth frame has a wrecked header.
std::string movieWithCorruptFrame()
{
    QFile source(QString::fromStdString(fixture("movie-mjpeg.mov")));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // FF D8 starts a JPEG image and the third FF opens the marker after it, which makes a chance
    // match inside other data less likely.
    const QByteArray startOfImage("\xFF\xD8\xFF", 3);
    // Starting at -1 makes the first search begin at byte 0. Each later search begins one byte
    // past the last hit, so the sixth round stops at the sixth image.
    qsizetype offset = -1;
    for (int frame = 0; frame < 6; ++frame)
        offset = bytes.indexOf(startOfImage, offset + 1);
    EXPECT_GT(offset, 0);
    // Clears 62 bytes, from offset + 2 to offset + 63, and keeps the start-of-image marker.
    // Overwriting in place leaves the file length and the position of each frame as they were, so
    // only this one frame is damaged.
    for (qsizetype i = offset + 2; i < offset + 64; ++i)
        bytes[i] = 0;
    const QString path = isolatedRoot() + "/corrupt-frame.mov";
    QFile copy(path);
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
    // The QFile is closed when the function returns, so the bytes are written out before the
    // caller opens the path.
    copy.write(bytes);
    return path.toStdString();
}

} // namespace

TEST(FileCamera, IsListedForTheVariableWithOneMotionJpegFormatAtTheFileSizeAndRate)
{
    for (const FileCase& file : kFiles) {
        SCOPED_TRACE(file.name);
        // The variable is set only while the configuration is read, then removed so that it does
        // not leak into later tests. The final 1 replaces a value that is already set.
        setenv("VISTREL_CAMERA_FILE", fixture(file.name).c_str(), 1);
        const VirtualBackend::Configuration configuration = VirtualBackend::Configuration::fromEnvironment();
        unsetenv("VISTREL_CAMERA_FILE");
        EXPECT_EQ(configuration.cameraFile, fixture(file.name));

        std::vector<std::unique_ptr<CaptureBackend>> backends;
        backends.push_back(std::make_unique<VirtualBackend>(configuration));
        const CaptureDeviceRegistry registry(std::move(backends));
        // First, so it is the default camera; the demo camera stays beside it.
        const std::vector<CaptureDeviceRef> cameras = registry.devicesWithMediaType(MediaType::Video);
        ASSERT_EQ(cameras.size(), 2u);
        EXPECT_EQ(cameras[1]->uniqueID(), DemoCamera::kUniqueID);
        const CaptureDeviceRef camera = cameras[0];
        EXPECT_EQ(camera->uniqueID(), FileCamera::kUniqueID);
        EXPECT_EQ(camera->localizedName(), file.name);
        ASSERT_EQ(camera->formats().size(), 1u);
        const CaptureDeviceFormatRef format = camera->formats()[0];
        EXPECT_EQ(format->formatDescription()->mediaSubType(), MediaCode::kVideoCodecJPEG_OpenDML);
        EXPECT_EQ(format->formatDescription()->dimensions(), (FormatDescription::Dimensions { 320, 240 }));
        // One range with equal ends: the camera offers the file's own rate and no other.
        EXPECT_EQ(format->videoSupportedFrameRateRanges(),
            (std::vector<FrameRateRange> { { file.frameDuration, file.frameDuration } }));
        EXPECT_EQ(camera->activeVideoMinFrameDuration(), file.frameDuration);
    }
}

TEST(FileCamera, PlaysAMovieFrameByFrameAndLoopsAfterTheEnd)
{
    const struct {
        const char* name;
        std::size_t frameCount;
    } movies[] = { { "movie-mjpeg.mov", 30 }, { "movie-h264.mp4", 50 } };
    for (const auto& movie : movies) {
        SCOPED_TRACE(movie.name);
        const std::shared_ptr<FileCamera> camera = FileCamera::create(fixture(movie.name));
        ASSERT_TRUE(camera);
        // Two frames more than the movie holds show the loop: of 32 frames from the 30-frame
        // movie, number 30 must equal number 0 and number 31 must equal number 1. The temporary
        // recorder lives to the end of this statement, and record() has closed the stream by then.
        const std::vector<std::vector<std::uint8_t>> frames = FrameRecorder().record(*camera, movie.frameCount + 2);
        ASSERT_EQ(frames.size(), movie.frameCount + 2);
        // Neighbours must differ within one pass, otherwise a camera that repeats a frame would go
        // unnoticed.
        for (std::size_t i = 1; i < movie.frameCount; ++i)
            EXPECT_NE(frames[i], frames[i - 1]) << "frame " << i;
        EXPECT_EQ(frames[movie.frameCount], frames[0]);
        EXPECT_EQ(frames[movie.frameCount + 1], frames[1]);
    }
}

TEST(FileCamera, RepeatsAStillPicture)
{
    const std::shared_ptr<FileCamera> camera = FileCamera::create(fixture("still.png"));
    ASSERT_TRUE(camera);
    const std::vector<std::vector<std::uint8_t>> frames = FrameRecorder().record(*camera, 5);
    ASSERT_EQ(frames.size(), 5u);
    for (const std::vector<std::uint8_t>& frame : frames)
        EXPECT_EQ(frame, frames[0]);

    // The frame shows the picture: compare it with the file read by Qt, within JPEG's loss.
    VideoFrameDecoder decoder;
    const PixelBufferRef decoded
        = decoder.decode({ MediaCode::kVideoCodecJPEG_OpenDML, 320, 240, 0, frames[0], MediaTime::zero() });
    ASSERT_TRUE(decoded) << decoder.errorMessage();
    // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha, the order in
    // which the decoded rows are compared.
    const QImage picture = QImage(QString::fromStdString(fixture("still.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(320, 240));
    double totalDifference = 0;
    for (int y = 0; y < 240; ++y) {
        // Rows are found through bytesPerRow because a row may be longer than its 320 * 4 bytes of
        // pixels.
        const std::uint8_t* row = decoded->baseAddress() + y * decoded->bytesPerRow();
        const std::uint8_t* expected = picture.constScanLine(y);
        // x counts bytes, not pixels. Every fourth byte is alpha and adds nothing to the sum.
        for (int x = 0; x < 320 * 4; ++x)
            totalDifference += x % 4 == 3 ? 0 : std::abs(int(row[x]) - int(expected[x]));
    }
    // The mean is taken over the three colour bytes of each pixel, 230400 in all, so the sum must
    // stay below 1843200.
    EXPECT_LT(totalDifference / (320 * 240 * 3), 8.0);
}

TEST(FileCamera, SkipsACorruptFrameOfAMovie)
{
    const std::shared_ptr<FileCamera> camera = FileCamera::create(movieWithCorruptFrame());
    ASSERT_TRUE(camera);
    // 29 good frames in a pass: the 30th frame delivered is the first again.
    const std::vector<std::vector<std::uint8_t>> frames = FrameRecorder().record(*camera, 30);
    ASSERT_EQ(frames.size(), 30u);
    // Had the damaged frame been delivered, this would be the movie's last frame instead of its
    // first.
    EXPECT_EQ(frames[29], frames[0]);
    VideoFrameDecoder decoder;
    for (const std::vector<std::uint8_t>& frame : frames)
        EXPECT_TRUE(decoder.decode({ MediaCode::kVideoCodecJPEG_OpenDML, 320, 240, 0, frame, MediaTime::zero() }))
            << decoder.errorMessage();
}

TEST(FileCamera, AFileThatDoesNotOpenOrDecodeListsNothing)
{
    const QString root = isolatedRoot();
    // The file is closed when the lambda returns, so its content is complete before a camera tries
    // to open it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(root + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return (root + "/" + name).toStdString();
    };
    QFile png(QString::fromStdString(fixture("still.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // In turn: no file, no bytes, text under a movie's extension, and a picture cut after 120
    // bytes, which leaves the PNG header whole but not the image data.
    const std::string paths[] = {
        (root + "/missing.mov").toStdString(),
        write("empty.mp4", {}),
        write("text.mov", QByteArray("not a movie at all, only some words in a file").repeated(50)),
        write("cut.png", png.readAll().left(120)),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FileCamera::create(path));
        // Looked up by ID, because the backend can still list its demo camera when the file is
        // refused.
        EXPECT_FALSE(registryWithFile(path)->deviceWithUniqueID(FileCamera::kUniqueID));
    }
}

TEST(FileCamera, FramesGoThroughTheMotionJpegDecodePath)
{
    const std::unique_ptr<CaptureDeviceRegistry> registry = registryWithFile(fixture("movie-h264.mp4"));
    const CaptureDeviceRef camera = registry->deviceWithUniqueID(FileCamera::kUniqueID);
    ASSERT_TRUE(camera);
    CaptureSession session;
    session.addInput(CaptureDeviceInput::deviceInputWithDevice(camera));
    const CaptureVideoDataOutputRef output = CaptureVideoDataOutput::create();
    const auto queue = DispatchQueue::create("test.video");
    SampleCollector collector;
    output->setSampleBufferDelegateQueue(&collector, queue);
    session.addOutput(output);
    session.startRunning();
    ASSERT_TRUE(waitUntil([&] { return collector.sampleCount() >= 4; }));
    session.stopRunning();
    // The delegate is removed on the queue its callbacks run on, and sync returns only when that
    // is done, so it is detached before the local collector is destroyed.
    queue->sync([&] { output->setSampleBufferDelegateQueue(nullptr, nullptr); });

    EXPECT_EQ(output->undecodableFrameCount(), 0u);
    const std::vector<SampleBufferRef> samples = collector.samples();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const PixelBufferRef& a = samples[i - 1]->imageBuffer();
        const PixelBufferRef& b = samples[i]->imageBuffer();
        // Both buffers are dereferenced below, so a missing one must end the test here.
        ASSERT_TRUE(a && b);
        EXPECT_EQ(b->width(), 320);
        EXPECT_EQ(b->height(), 240);
        // Compares whole decoded images. A buffer delivered twice, or overwritten by the next
        // frame while still held, would show up as two equal neighbours.
        EXPECT_NE(std::memcmp(a->baseAddress(), b->baseAddress(), a->dataSize()), 0)
            << "frames " << i - 1 << " and " << i << " are the same";
    }
}
