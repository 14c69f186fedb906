#pragma once

#include "Capture/UI/OVNCameraController.h"
#include "Core/CanvasHost.h"
#include "Core/DisplaySleepControl.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"
#include "Core/StatusSink.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "Preview/OVNOpenGLView.h"
#include "fakes/Core/ManualTimerFactory.h"
#include "fakes/Desktop/ScriptedDialogService.h"
#include "fakes/Usb/FakeSysfs.h"
#include "fakes/Usb/RecordingUsbTransport.h"
#include "fakes/V4l2/FakeV4l2System.h"
#include "support/WaitUntil.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel::test {

// Turns the main event loop for this long.
void turnEventLoop(std::chrono::milliseconds duration);

// The application's roles as the camera controller sees them: a window with the preview view,
// and a record of what it was asked.
class RecordingAppRoles final : public PictureHost,
                                public CanvasHost,
                                public StatusSink,
                                public SnapshotSink,
                                public DisplaySleepControl {
public:
    struct Status {
        QString image;
        QString title;
        QString info;
    };

    RecordingAppRoles();
    ~RecordingAppRoles() override;

    OVNCameraController::Roles roles()
    {
        return { .picture = this, .canvas = this, .status = this, .snapshots = this, .displaySleep = this };
    }
    OVNOpenGLView* openGLView() const { return view_; }

    // PictureHost.
    QWidget* window() const override { return window_.get(); }
    QWidget* mainView() const override { return window_.get(); }
    QWidget* pictureView() const override { return view_; }
    void showPictureView() override { view_->show(); }
    void hidePictureView() override { view_->hide(); }
    void clearPicture() override { view_->clearImage(); }
    void setPicture(const QImage&) override { }
    QImage previewPicture() const override { return QImage(); }
    void setPictureBackgroundColor(const QColor& color) override { view_->setBackgroundColor(color); }
    void setPictureEffectRect(QRectF) override { }
    void reshapePictureView() override { }
    void updateScaleWithAnchor(double scale, QPointF anchor) override { scales.push_back({ scale, anchor }); }
    void updateEfffectRect(QRectF effectRect) override { effectRects.push_back(effectRect); }
    void insertModeLayer(QWidget*) override { }
    void removeModeLayer(QWidget*) override { }
    bool forceFitMode() const override { return false; }
    void setForceFitMode(bool) override { }
    bool isFillMode() const override { return false; }
    // CanvasHost.
    void showCanvas() override { }
    void adjustCanvasSize(QSizeF pictureSize) override { canvasSizes.push_back(pictureSize); }
    void rotateCanvasImage(double) override { }
    void resetCanvasImage(const QImage&) override { }
    QImage canvasImage() const override { return QImage(); }
    // StatusSink.
    void showStatusImageTitleInfo(const QString& imageName, const QString& title, const QString& info) override;
    bool enableDebug() const override { return debug; }
    void showDebugInfo(const QString& text) override { debugInfo = text; }
    void showSelfTimerBadge(const QString& text) override { selfTimerBadge = text; }
    // SnapshotSink.
    void makeStillSnap(QObject*) override { ++snapRequests; }
    void selfTimerTriggered(QObject*) override { }
    void imageGrabCompleted(const QImage& picture) override { grabbed.push_back(picture); }
    // DisplaySleepControl.
    void disableDisplaySleep() override { displayAwake = true; }
    void enableDisplaySleep() override { displayAwake = false; }

    bool debug = false;
    QString debugInfo;
    QString selfTimerBadge;
    bool displayAwake = false;
    int snapRequests = 0;
    std::vector<Status> statuses;
    std::vector<QImage> grabbed;
    std::vector<QSizeF> canvasSizes;
    std::vector<std::pair<double, QPointF>> scales;
    std::vector<QRectF> effectRects;

private:
    std::unique_ptr<QWidget> window_;
    OVNOpenGLView* view_;
};

// One camera on the fake V4L2 system at USB 1-2.3 with the given vendor and product (which
// decide its zoom method), the test sound server's microphones, and a camera controller over
// them with manual timers and a recording USB transport for its control requests. With roles of
// its own (an application controller), the controller gets no toolbars here: that application
// installs it.
class ControllerRig {
public:
    ControllerRig(std::uint16_t vendor, std::uint16_t product, std::uint32_t width = 640, std::uint32_t height = 480,
        std::uint32_t fps = 30, std::optional<OVNCameraController::Roles> roles = std::nullopt);
    ~ControllerRig();

    void plugCamera();
    void unplugCamera();

    OVNCameraController& controller() { return *controller_; }
    RecordingAppRoles& app() { return app_; }
    ManualTimerFactory& timers() { return timers_; }
    ScriptedDialogService& dialogs() { return dialogs_; }
    CaptureDeviceRegistry& registry() { return *registry_; }
    // The transport of the latest start; null before it.
    RecordingUsbTransport* transport() const { return transport_; }
    QWidget& bottomHost() { return *bottomHost_; }
    QWidget& leftHost() { return *leftHost_; }

    // setupCapture and the preview's first frames.
    bool startCapture();
    // Previews the app has been given so far.
    std::size_t previewCount() const { return app_.effectRects.size(); }
    bool waitForPreviews(std::size_t more);

private:
    std::uint16_t vendor_;
    std::uint16_t product_;
    std::uint32_t width_;
    std::uint32_t height_;
    std::uint32_t fps_;
    ScriptedDialogService dialogs_;
    ManualTimerFactory timers_;
    RecordingAppRoles app_;
    FakeSysfs sysfs_;
    std::shared_ptr<FakeV4l2System> system_ = std::make_shared<FakeV4l2System>();
    std::unique_ptr<CaptureDeviceRegistry> registry_;
    RecordingUsbTransport* transport_ = nullptr;
    std::unique_ptr<QWidget> bottomHost_;
    std::unique_ptr<QWidget> leftHost_;
    std::unique_ptr<OVNCameraController> controller_;
};

} // namespace vistrel::test
