/*
 * Gives the pipeline tests a client that records its callbacks and a rig that puts a fake camera
 * and the sound server's sources behind one device registry. A test takes devices or ready options
 * from the rig, runs a pipeline with them and reads the outcome from the client's vectors. Those
 * vectors have no lock, so the callbacks and the test must run on the same thread. The rig's fake
 * V4L2 system is shared with the backend and its monitor, which is how later plugging and
 * unplugging reaches the registry.
 */
#include "Capture/Pipeline/PipelineTestSupport.h"

#include "Platform/Capture/Pulse/PulseBackend.h"
#include "Platform/Capture/V4l2/V4l2Backend.h"
#include "Platform/Codec/JpegEncoder.h"
#include "support/MonitorOf.h"

#include <QCoreApplication>
#include <QThread>

#include <linux/videodev2.h>

#include <thread>

// libpulse sets up its mutexes with atomics of its own, which ThreadSanitizer cannot see in the
// uninstrumented library; it then reports the first lock as a race. Read only when the sanitizer
// runs.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libpulsecommon\n";
}

namespace vistrel::test {

QColor pixelAt(const PixelBuffer& buffer, int x, int y)
{
    // Pixels are four bytes in the order blue, green, red, alpha; alpha is dropped. The caller
    // must keep x and y inside the buffer.
    const std::uint8_t* bgra = buffer.row(y) + 4 * x;
    return QColor(bgra[2], bgra[1], bgra[0]);
}

void PipelineClient::capturePipelineSessionNotification(
    CapturePipeline*, const CaptureSessionNotification& notification)
{
    notifications.push_back(notification);
}

void PipelineClient::capturePipelineDidStopRunningWithError(CapturePipeline*, const std::optional<Error>& error)
{
    events.push_back("DidStopRunning");
    // Stored even when there is no error, so stopErrors has one entry for each "DidStopRunning"
    // event.
    stopErrors.push_back(error);
}

void PipelineClient::capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(
    CapturePipeline* pipeline, const PixelBufferRef& pixelBuffer, const QRectF& effectRect)
{
    // Once a preview has come on another thread this stays false, whatever follows.
    previewsOnMainThread = previewsOnMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    // Keeps the size and one colour instead of the buffer. With the rig's frames the centre is
    // blue, because column width / 2 is the first of the right half.
    previews.push_back({ pixelBuffer->width(), pixelBuffer->height(), effectRect,
        pixelAt(*pixelBuffer, pixelBuffer->width() / 2, pixelBuffer->height() / 2),
        pipeline->previewPresentationTime() });
}

void PipelineClient::capturePipelineSnapImageReady(CapturePipeline*, const QImage& image)
{
    stills.push_back(image);
}

void PipelineClient::capturePipelineRecordingDidStart(CapturePipeline*)
{
    events.push_back("RecordingDidStart");
}

void PipelineClient::capturePipelineRecordingDidFailWithError(CapturePipeline*, const Error& error)
{
    events.push_back("RecordingDidFail");
    recordingErrors.push_back(error);
}

void PipelineClient::capturePipelineRecordingDidStop(CapturePipeline*)
{
    events.push_back("RecordingDidStop");
}

namespace {

std::vector<std::uint8_t> halvesJpeg(std::uint32_t width, std::uint32_t height)
{
    // Widened before multiplying, so the size isn't computed in 32 bits.
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* bgra = &pixels[(std::size_t(y) * width + x) * 4];
            // At a width of 640, columns 0 to 319 are red and 320 to 639 blue; an odd width gives
            // the extra column to the right half.
            const bool left = x < width / 2;
            bgra[0] = left ? 0 : 255;
            bgra[1] = 0;
            bgra[2] = left ? 255 : 0;
            bgra[3] = 255;
        }
    }
    JpegEncoder encoder;
    const auto jpeg = encoder.encodeBgra(pixels.data(), int(width), int(height), width * 4, 90);
    return { jpeg.begin(), jpeg.end() };
}

} // namespace

CaptureRig::CaptureRig(std::uint32_t width, std::uint32_t height, std::uint32_t fps)
    : width_(width)
    , height_(height)
    , fps_(fps)
{
    sysfs_.addUsbVideoNode(0, "1-2.3", kVendor, kProduct);
    // The USB node and the camera are in place before the backends and the registry are built on
    // them.
    plugCamera();
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    backends.push_back(std::make_unique<V4l2Backend>(system_, std::make_unique<MonitorOf>(system_), sysfs_.root()));
    backends.push_back(std::make_unique<PulseBackend>());
    registry_ = std::make_unique<CaptureDeviceRegistry>(std::move(backends));
}

CaptureRig::~CaptureRig() = default;

void CaptureRig::plugCamera()
{
    FakeV4l2Camera camera;
    camera.card = "Visualizer";
    camera.formats = { { V4L2_PIX_FMT_MJPEG, "Motion-JPEG", { { width_, height_, { { 1, fps_ } }, {} } } } };
    // Encoded once for each plugging; the callback shares ownership of the bytes and returns a
    // copy for each frame.
    const auto jpeg = std::make_shared<std::vector<std::uint8_t>>(halvesJpeg(width_, height_));
    camera.frames = [jpeg](std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t) { return *jpeg; };
    system_->plug("/dev/video0", std::move(camera));
}

void CaptureRig::unplugCamera()
{
    // The sysfs node stays, so plugCamera() brings the camera back with the same USB identity.
    system_->unplug("/dev/video0");
}

CaptureDeviceRef CaptureRig::camera() const
{
    for (const CaptureDeviceRef& device : registry_->devicesWithMediaType(MediaType::Video)) {
        // Must match the card name set in plugCamera(). While the camera is unplugged the search
        // finds nothing and the result is null.
        if (device->localizedName() == "Visualizer")
            return device;
    }
    return nullptr;
}

CaptureDeviceRef CaptureRig::microphone() const
{
    for (const CaptureDeviceRef& device : registry_->devicesWithMediaType(MediaType::Audio)) {
        // The first audio device with "sine" in its id is taken; other sources of the sound server
        // are passed over.
        if (device->uniqueID().find("sine") != std::string::npos)
            return device;
    }
    return nullptr;
}

CaptureOptions CaptureRig::options(bool withMicrophone) const
{
    CaptureOptions options;
    options.videoDevice = camera();
    if (withMicrophone)
        options.audioDevice = microphone();
    // Without a camera, or with one that lists no formats, the video format keeps its default;
    // front() on an empty list would be undefined.
    if (options.videoDevice && !options.videoDevice->formats().empty())
        options.avfVideoFormat = options.videoDevice->formats().front();
    // The shortest frame duration is the camera's own period, such as 1/30 s at 30 fps.
    options.minFrameDuration = MediaTime::make(1, std::int32_t(fps_));
    options.videoFrameWidth = int(width_);
    options.videoFrameHeight = int(height_);
    return options;
}

} // namespace vistrel::test
