/*
 * Sets up a camera controller over a fake V4L2 camera and lets tests plug, unplug and start it.
 * Frames are drawn by frameJpeg(), pass through the registry's device and the pipeline that the
 * controller makes, and are counted when the controller reports an effect rect to the recording
 * roles. The controller's services point back into the rig, so the rig tears the controller down
 * before anything else. Waiting turns the main event loop, so the calls belong on the main thread.
 */
#include "Capture/UI/Controller/ControllerRig.h"

#include "Capture/CapturePipeline.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNDeviceSettings.h"
#include "Platform/Capture/Pulse/PulseBackend.h"
#include "Platform/Capture/V4l2/V4l2Backend.h"
#include "Platform/Codec/JpegEncoder.h"
#include "Platform/Dispatch/MainQueue.h"
#include "support/MonitorOf.h"

#include <QBoxLayout>
#include <QCoreApplication>

#include <linux/videodev2.h>

#include <thread>

namespace vistrel::test {

namespace {

// A frame whose left half is a shade of grey that moves with the frame number, so that frames
// can be told apart.
std::vector<std::uint8_t> frameJpeg(std::uint32_t width, std::uint32_t height, std::uint64_t sequence)
{
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    // Frame 0 is black on the left, frame 1 has shade 8 and frame 31 has 248; frame 32 starts
    // again at 0, so only frames less than 32 apart are sure to differ.
    const auto shade = static_cast<std::uint8_t>((sequence * 8) % 256);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint8_t* bgra = &pixels[(std::size_t(y) * width + x) * 4];
            const bool left = x < width / 2;
            bgra[0] = left ? shade : 255;
            bgra[1] = left ? shade : 0;
            bgra[2] = left ? shade : 0;
            bgra[3] = 255;
        }
    }
    JpegEncoder encoder;
    const auto jpeg = encoder.encodeBgra(pixels.data(), int(width), int(height), width * 4, 80);
    return { jpeg.begin(), jpeg.end() };
}

QWidget* makeHost(QBoxLayout::Direction direction)
{
    // The host has no parent, so the caller owns it; the layout belongs to the host.
    auto* host = new QWidget;
    new QBoxLayout(direction, host);
    return host;
}

} // namespace

void turnEventLoop(std::chrono::milliseconds duration)
{
    // The condition is never true, so the wait lasts the full duration.
    waitUntil([] { return false; }, duration);
}

// The view is a child of the window and is deleted with it, so view_ is a plain pointer. window_
// has to be declared before view_, because the view's constructor needs it.
RecordingAppRoles::RecordingAppRoles()
    : window_(std::make_unique<QWidget>())
    , view_(new OVNOpenGLView(window_.get()))
{
    window_->setMinimumSize(320, 240);
    window_->resize(800, 600);
}

RecordingAppRoles::~RecordingAppRoles() = default;

void RecordingAppRoles::showStatusImageTitleInfo(const QString& imageName, const QString& title, const QString& info)
{
    statuses.push_back({ imageName, title, info });
}

ControllerRig::ControllerRig(std::uint16_t vendor, std::uint16_t product, std::uint32_t width, std::uint32_t height,
    std::uint32_t fps, std::optional<OVNCameraController::Roles> roles)
    : vendor_(vendor)
    , product_(product)
    , width_(width)
    , height_(height)
    , fps_(fps)
    , bottomHost_(makeHost(QBoxLayout::LeftToRight))
    , leftHost_(makeHost(QBoxLayout::TopToBottom))
{
    sysfs_.addUsbVideoNode(0, "1-2.3", vendor_, product_);
    // The camera is plugged before the backends and the registry are built, so it is there from
    // their start.
    plugCamera();
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    backends.push_back(std::make_unique<V4l2Backend>(system_, std::make_unique<MonitorOf>(system_), sysfs_.root()));
    backends.push_back(std::make_unique<PulseBackend>());
    registry_ = std::make_unique<CaptureDeviceRegistry>(std::move(backends));

    OVNCameraController::Services services;
    services.timers = &timers_;
    // Runs when the controller asks for a pipeline, after this constructor may have returned, so
    // it reaches the registry through the rig.
    services.makePipeline = [this](CapturePipelineDelegate* delegate) {
        CapturePipelineServices pipeline;
        pipeline.deviceRegistry = registry_.get();
        pipeline.findCameraControlTransport = [this](std::uint32_t) -> std::unique_ptr<UsbControlTransport> {
            auto transport = std::make_unique<RecordingUsbTransport>();
            // Taken before ownership passes to the caller. The rig only observes the transport, so
            // the pointer is valid no longer than its owner keeps it, and a later request replaces
            // it.
            transport_ = transport.get();
            return transport;
        };
        // The main queue lives as long as the process.
        return std::make_unique<CapturePipeline>(
            delegate, std::shared_ptr<Queue>(std::shared_ptr<Queue>(), &MainQueue::shared()), std::move(pipeline));
    };
    services.makeDeviceSettings = [this] {
        return std::make_unique<OVNDeviceSettings>(*registry_, timers_, [](std::uint32_t) { return std::nullopt; });
    };
    // Without roles from outside the controller reports to app_; with them, app_ and its preview
    // count see only what those roles pass on to it.
    controller_ = std::make_unique<OVNCameraController>(std::move(services), roles.value_or(app_.roles()));
    if (!roles)
        controller_->setToolbars(new CaptureBottomToolbar(bottomHost_.get()), new CaptureLeftToolbar(leftHost_.get()));
}

ControllerRig::~ControllerRig()
{
    // Done while the registry, timers, roles and toolbar hosts still exist, since the controller
    // uses them until it is gone.
    controller_->teardownCapture();
    controller_.reset();
}

void ControllerRig::plugCamera()
{
    FakeV4l2Camera camera;
    camera.card = "Visualizer";
    camera.formats = { { V4L2_PIX_FMT_MJPEG, "Motion-JPEG", { { width_, height_, { { 1, fps_ } }, {} } } } };
    // Copied so that the frame callback, which the fake system keeps, doesn't depend on the rig.
    const std::uint32_t width = width_;
    const std::uint32_t height = height_;
    camera.frames = [width, height](std::uint64_t sequence, std::uint32_t, std::uint32_t, std::uint32_t) {
        return frameJpeg(width, height, sequence);
    };
    system_->plug("/dev/video0", std::move(camera));
}

void ControllerRig::unplugCamera()
{
    system_->unplug("/dev/video0");
}

bool ControllerRig::startCapture()
{
    controller_->setupCapture();
    // If the controller never runs, this returns false without waiting for previews. The two
    // previews are counted from the moment it is seen running, so earlier ones don't help.
    return waitUntil([this] { return controller_->running(); }) && waitForPreviews(2);
}

bool ControllerRig::waitForPreviews(std::size_t more)
{
    // Fixed before the wait: with 5 previews so far and 2 more wanted, it waits for 7. False means
    // that the time ran out.
    const std::size_t target = previewCount() + more;
    return waitUntil([this, target] { return previewCount() >= target; });
}

} // namespace vistrel::test
