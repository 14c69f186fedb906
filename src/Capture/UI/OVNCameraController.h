#pragma once

#include "Capture/CapturePipelineDelegate.h"
#include "Capture/UI/OVNImageTunePopover.h"
#include "Core/CameraControl.h"
#include "Platform/Image/FilterImage.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>

#include <chrono>
#include <functional>
#include <memory>

namespace vistrel {

class CameraControls;
class CanvasHost;
class CaptureBottomToolbar;
class CapturePipeline;
class CaptureLeftToolbar;
class DisplaySleepControl;
class OVNDeviceSettings;
class OVNIntervalTimer;
class OVNOpenGLView;
class PictureHost;
class SnapshotSink;
class StatusSink;
class Timer;
class TimerFactory;

// The application's roles the camera controller works with, none owned: the picture view and
// window, the canvas, the status line, the snapshot path and the display's sleep. A missing one
// is left out (a controller without a window shows nothing).
struct OVNCameraControllerRoles {
    PictureHost* picture = nullptr;
    CanvasHost* canvas = nullptr;
    StatusSink* status = nullptr;
    SnapshotSink* snapshots = nullptr;
    DisplaySleepControl* displaySleep = nullptr;
};

// What the camera controller is made over; empty members choose the real ones (Qt timers, a
// pipeline over the real devices calling back on the main queue, the settings window over the
// process's device registry).
struct OVNCameraControllerServices {
    TimerFactory* timers = nullptr;
    std::function<std::unique_ptr<CapturePipeline>(CapturePipelineDelegate* delegate)> makePipeline;
    std::function<std::unique_ptr<OVNDeviceSettings>()> makeDeviceSettings;
};

// The live camera's controller: owns the capture pipeline, the device settings window and the
// interval-shooting window; starts and stops the preview; turns the capture toolbars' controls
// into renderer effects and camera control requests; puts every new frame on the preview view
// and the canvas geometry; hands snapshots to the snapshot path; shows each change in the status
// display and keeps the recording time, the image-tune popover and the debug line
// up to date. Everything runs on the GUI thread; the pipeline calls back on the main queue.
class OVNCameraController final : public QObject,
                                  public CameraControl,
                                  public CapturePipelineDelegate,
                                  public OVNPopoverDelegate {
    Q_OBJECT
    Q_PROPERTY(bool freezed READ freezed WRITE setFreezed)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
public:
    static constexpr std::chrono::milliseconds kVideoInfoInterval { 500 };
    static constexpr std::chrono::milliseconds kZoomRepeat { 100 };
    static constexpr std::chrono::milliseconds kAutoRestartDelay { 2000 };
    static constexpr std::chrono::milliseconds kAutoFocusDelay { 300 };
    static constexpr double kDigitalZoomStep = 0.025;

    // Zoom requests.
    enum ZoomRequest { kZoomNone = 0, kZoomIn = 1, kZoomOut = 2 };

    using Roles = OVNCameraControllerRoles;
    using Services = OVNCameraControllerServices;

    explicit OVNCameraController(Services services = {}, Roles roles = {}, QObject* parent = nullptr);
    ~OVNCameraController() override;

    // The outlets: the controls of the capture toolbars and the popover.
    void setToolbars(CaptureBottomToolbar* bottom, CaptureLeftToolbar* left);
    CaptureBottomToolbar* bottomToolbar() const { return bottom_; }
    CaptureLeftToolbar* leftToolbar() const { return left_; }
    OVNImageTunePopover* popImageTune() const { return popImageTune_.get(); }

    // CameraControl.
    void setupCapture() override;
    void stopPreview() override;
    void teardownCapture() override;
    bool recording() const override { return recording_; }
    void setAppZoomStep(int step) override;
    void panZoomedPicture(QPointF drag) override;
    void requestSnapImage() override;
    bool closeIntervalTimer() override;

    void startPreview();
    bool running() const { return running_; }
    bool freezed() const { return freezed_; }
    void setFreezed(bool freezed);
    bool needResizeWindow() const { return needResizeWindow_; }
    void setNeedResizeWindow(bool needResize) { needResizeWindow_ = needResize; }
    bool isSetUp() const { return setUp_; }
    int zoomMethod() const { return zoomMethod_; }

    CapturePipeline* capturePipeline() const { return capturePipeline_.get(); }
    OVNDeviceSettings* deviceSettings() const { return deviceSettings_.get(); }
    OVNIntervalTimer* intervalTimer() const { return intervalTimer_.get(); }

    // Applied to every preview image before it is shown.
    void setPreviewImageCallback(PreviewImageCallback callback) override
    {
        previewImageCallback_ = std::move(callback);
    }

    // Fits the main window to content of this size, keeping its aspect ratio.
    static void ResizeWindowForContentSize(QWidget* window, QSizeF contentSize);

public slots:
    // The device button: the settings window modally; "Start Preview" restarts the preview.
    void changeDevice();
    // Opens the interval-shooting window beside the main window, or closes it as its close
    // button would. The button shows whether the window is open.
    void showSelfTimer();
    void checkAutoRestartPreview();

    // Effects, each on the next turn of the main queue.
    void changeZoomScale(double value);
    void changeExposure(double value);
    void changeRotate(double value);
    // Back to the whole picture, unturned and centred (the keyboard's reset).
    void resetZoomAndRotation();
    void changeWbTemp(double value);
    void changeWbMode(bool automatic);
    // At once.
    void changeFlipH(bool on);
    void changeFlipV(bool on);
    void changeFillScreen();
    void changeAutoFocus();
    void showPopupImageTune(QWidget* sender);

    void changeFreeze(bool on);
    void changeRecord();

    void updateZoomRequest();
    void doZoomRequestMode(int request, bool start);
    void updateVideoInfo();
    void updateWbTemp();

signals:
    void runningChanged(bool running);
    void recordingChanged(bool recording);
    // A live frame has been put on the preview view.
    void previewImageShown();

private:
    static QString onOffText(bool on);
    // The running camera's controls; null without one.
    std::shared_ptr<CameraControls> cameraControls() const;
    // The picture host's view, which the frames are drawn into; null without one.
    OVNOpenGLView* previewView() const;
    QWidget* window() const;
    void setRunning(bool running);
    void setRecording(bool recording);
    void presentError(const std::optional<Error>& error);
    // A recording that could not start: names the save folder and why, offers another one.
    void presentStartFailure(const Error& error);
    void showStatus(const QString& image, const QString& title, const QString& info);
    void connectControls();
    void updateRecordButton();
    // The self-timer button's state and the main window's progress badge, after the interval
    // window.
    void updateSelfTimerState();

    // CapturePipelineDelegate, on the main queue.
    void capturePipelineSessionNotification(
        CapturePipeline* pipeline, const CaptureSessionNotification& notification) override;
    void capturePipelineDidStopRunningWithError(CapturePipeline* pipeline, const std::optional<Error>& error) override;
    void capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(
        CapturePipeline* pipeline, const PixelBufferRef& pixelBuffer, const QRectF& effectRect) override;
    void capturePipelineSnapImageReady(CapturePipeline* pipeline, const QImage& image) override;
    void capturePipelineRecordingDidStart(CapturePipeline* pipeline) override;
    void capturePipelineRecordingDidFailWithError(CapturePipeline* pipeline, const Error& error) override;
    void capturePipelineRecordingDidStop(CapturePipeline* pipeline) override;

    // OVNPopoverDelegate.
    void popoverWillShow(OVNImageTunePopover* popover) override;
    void popoverDidShow(OVNImageTunePopover* popover) override;
    bool popoverShouldClose(OVNImageTunePopover* popover) override;
    void popoverWillClose(OVNImageTunePopover* popover) override;
    void popoverDidClose(OVNImageTunePopover* popover) override;

    const Roles roles_;
    Services services_;
    TimerFactory& timers_;
    std::unique_ptr<Timer> updateVideoInfoTimer_;
    std::unique_ptr<Timer> zoomRepeatTimer_;
    std::unique_ptr<Timer> autoRestartTimer_;
    std::unique_ptr<Timer> autoFocusTimer_;
    int curZoomReq_ = kZoomNone;
    int zoomMethod_ = 0;
    int appZoomReq_ = kZoomNone;
    bool freezed_ = false;
    bool needResizeWindow_ = false;
    bool running_ = false;
    bool recording_ = false;
    bool setUp_ = false;
    std::unique_ptr<CapturePipeline> capturePipeline_;
    std::unique_ptr<OVNDeviceSettings> deviceSettings_;
    std::unique_ptr<OVNIntervalTimer> intervalTimer_;
    PreviewImageCallback previewImageCallback_;

    CaptureBottomToolbar* bottom_ = nullptr;
    CaptureLeftToolbar* left_ = nullptr;
    std::unique_ptr<OVNImageTunePopover> popImageTune_;
    // The observations that setupCapture starts and teardownCapture ends.
    std::vector<QMetaObject::Connection> observations_;
};

} // namespace vistrel
