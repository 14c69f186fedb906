/*
 * Turns clicks and slider moves on the capture toolbars into calls on the capture pipeline, and
 * shows the pipeline's reports in the buttons, the status display and the picture view.
 * setToolbars() joins the controls. setupCapture() then makes the dialogs and the pipeline and
 * starts the preview on the next pass of the event loop, and teardownCapture() stops it again but
 * keeps those objects for another setup. Frames, snapshots and recording reports come back through
 * the capturePipeline… callbacks. running_, recording_ and freezed_ are the shared state: their
 * setters keep the controls in step, and the record button waits for the pipeline's report rather
 * than following the click.
 */
#include "Capture/UI/OVNCameraController.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/CapturePipeline.h"
#include "Capture/MovieRecorder.h"
#include "Capture/RecordingTime.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNDeviceSettings.h"
#include "Capture/UI/OVNIntervalTimer.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Core/CanvasHost.h"
#include "Core/DisplaySleepControl.h"
#include "Core/FileNaming.h"
#include "Core/PictureHost.h"
#include "Core/Settings.h"
#include "Core/SnapshotSink.h"
#include "Core/StatusSink.h"
#include "Core/Timer.h"
#include "Platform/Desktop/DialogService.h"
#include "Platform/Dispatch/MainQueue.h"
#include "Platform/Foundation/Exception.h"
#include "Preview/OVNOpenGLView.h"
#include "Widgets/LabelReading.h"
#include "Widgets/OVNHoverButton.h"
#include "Widgets/OVNHoverOnOffButton.h"
#include "Widgets/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// The aliasing constructor with an empty owner gives a non-null pointer without a control block,
// so dropping the last copy deletes nothing.
std::shared_ptr<Queue> mainQueue()
{
    // The main queue lives as long as the process; the pointer does not own it.
    return std::shared_ptr<Queue>(std::shared_ptr<Queue>(), &MainQueue::shared());
}

QString fileNameOf(const QUrl& url)
{
    return url.fileName();
}

} // namespace

// Members are initialised in declaration order, so timers_ has to be declared before the four
// timers made from it. The dialogs and the pipeline are not made here but in setupCapture().
OVNCameraController::OVNCameraController(Services services, Roles roles, QObject* parent)
    : QObject(parent)
    , roles_(roles)
    , services_(std::move(services))
    , timers_(services_.timers ? *services_.timers : qtTimerFactory())
    , updateVideoInfoTimer_(timers_.createTimer())
    , zoomRepeatTimer_(timers_.createTimer())
    , autoRestartTimer_(timers_.createTimer())
    , autoFocusTimer_(timers_.createTimer())
{
    // Both are main run-loop timers of the default mode: they wait while a modal window runs.
    updateVideoInfoTimer_->setCallback([this] {
        // A repeating timer can simply skip this tick; the next one comes by itself.
        if (!QApplication::activeModalWidget())
            updateVideoInfo();
    });
    zoomRepeatTimer_->setCallback([this] {
        if (QApplication::activeModalWidget()) {
            // This timer fires once per start, so it must be armed again here, or a zoom button
            // still held when the modal window closes would no longer zoom.
            zoomRepeatTimer_->start(kZoomRepeat, TimerRepeat::Once);
            return;
        }
        updateZoomRequest();
    });
    autoRestartTimer_->setCallback([this] { checkAutoRestartPreview(); });
    autoFocusTimer_->setCallback([this] {
        // The controls are fetched when the timer fires, not when it is started, because the
        // camera may have changed or gone in between.
        if (const std::shared_ptr<CameraControls> controls = cameraControls())
            controls->setFocusAuto(true);
    });
}

OVNCameraController::~OVNCameraController()
{
    // The delegates are cleared before anything is stopped or destroyed, so that no late report
    // calls into a half-destroyed controller.
    if (popImageTune_)
        popImageTune_->setDelegate(nullptr);
    if (capturePipeline_) {
        capturePipeline_->setDelegate(nullptr);
        capturePipeline_->stopRunning();
    }
    // With the delegate gone and setRunning() not called, the display-sleep block taken in
    // setRunning(true) has to be given back by hand.
    if (running_ && roles_.displaySleep)
        roles_.displaySleep->enableDisplaySleep();
}

// Both toolbars must be non-null. The popover is made before connectControls(), which connects to
// its slider and button. A second call with the same toolbars would connect their controls twice,
// since earlier connections are not removed.
void OVNCameraController::setToolbars(CaptureBottomToolbar* bottom, CaptureLeftToolbar* left)
{
    bottom_ = bottom;
    left_ = left;
    popImageTune_ = std::make_unique<OVNImageTunePopover>();
    popImageTune_->setDelegate(this);
    bottom_->setRecTimeOpacity(1.0);
    connectControls();
    updateRecordButton();
}

void OVNCameraController::connectControls()
{
    // clicked() passes the button's checked state to slots that take a bool, such as
    // changeFreeze(). It is not emitted by setChecked(), so the setters here can update a button
    // without setting off its action again.
    connect(bottom_->btnDevice(), &QAbstractButton::clicked, this, &OVNCameraController::changeDevice);
    connect(bottom_->btnRecord(), &QAbstractButton::clicked, this, &OVNCameraController::changeRecord);
    connect(bottom_->btnSnapshot(), &QAbstractButton::clicked, this, [this] {
        if (roles_.snapshots)
            roles_.snapshots->makeStillSnap(bottom_->btnSnapshot());
    });
    connect(bottom_->btnFreeze(), &QAbstractButton::clicked, this, &OVNCameraController::changeFreeze);
    connect(bottom_->btnSelfTimer(), &QAbstractButton::clicked, this, &OVNCameraController::showSelfTimer);
    connect(bottom_->btnFlipH(), &QAbstractButton::clicked, this, &OVNCameraController::changeFlipH);
    connect(bottom_->btnFlipV(), &QAbstractButton::clicked, this, &OVNCameraController::changeFlipV);
    connect(bottom_->btnFillScreen(), &QAbstractButton::clicked, this, &OVNCameraController::changeFillScreen);
    connect(bottom_->btnAutoFocus(), &QAbstractButton::clicked, this, &OVNCameraController::changeAutoFocus);
    connect(bottom_->btnImageTune(), &QAbstractButton::clicked, this,
        [this] { showPopupImageTune(bottom_->btnImageTune()); });
    connect(left_->sliderZoom(), &OVNValueSlider::floatValueChanged, this, &OVNCameraController::changeZoomScale);
    connect(left_->sliderBrightness(), &OVNValueSlider::floatValueChanged, this, &OVNCameraController::changeExposure);
    connect(left_->sliderRotate(), &OVNValueSlider::floatValueChanged, this, &OVNCameraController::changeRotate);
    connect(
        popImageTune_->sliderWbTemp(), &OVNValueSlider::floatValueChanged, this, &OVNCameraController::changeWbTemp);
    connect(popImageTune_->btnWbAuto(), &QAbstractButton::clicked, this, &OVNCameraController::changeWbMode);
}

// The dialogs and the pipeline are made only when absent, from the factories in services_ if
// given, so a setup after a teardown finds the earlier ones with their state. The stateChanged
// connection sits inside that check and is therefore made once.
void OVNCameraController::setupCapture()
{
    if (!deviceSettings_)
        deviceSettings_
            = services_.makeDeviceSettings ? services_.makeDeviceSettings() : std::make_unique<OVNDeviceSettings>();
    if (!intervalTimer_) {
        intervalTimer_ = std::make_unique<OVNIntervalTimer>(roles_.snapshots);
        connect(
            intervalTimer_.get(), &OVNIntervalTimer::stateChanged, this, &OVNCameraController::updateSelfTimerState);
    }
    if (!capturePipeline_)
        capturePipeline_ = services_.makePipeline ? services_.makePipeline(this)
                                                  : std::make_unique<CapturePipeline>(this, mainQueue());
    if (roles_.picture) {
        roles_.picture->clearPicture();
        roles_.picture->setPictureBackgroundColor(QColor::fromRgbF(0, 0, 0, 1));
        roles_.picture->showPictureView();
    }
    // Each setter returns early when its value is unchanged, so on a first setup these emit
    // nothing.
    setRunning(false);
    setRecording(false);
    setFreezed(false);
    setNeedResizeWindow(false);
    if (left_) {
        // Kept in observations_ because the buttons and the device selection outlive a teardown;
        // without the disconnect there, each new setup would add another connection.
        observations_.push_back(
            connect(left_->btnZoomIn(), &OVNHoverButton::pushInChanged, this, &OVNCameraController::updateZoomRequest));
        observations_.push_back(connect(
            left_->btnZoomOut(), &OVNHoverButton::pushInChanged, this, &OVNCameraController::updateZoomRequest));
    }
    observations_.push_back(
        connect(&deviceSettings_->selection(), &DeviceSelection::selectedVideoDeviceChanged, this, [this] {
            // Stopping and starting again makes a burst of device changes end in one check,
            // kAutoRestartDelay after the last of them.
            autoRestartTimer_->stop();
            autoRestartTimer_->start(kAutoRestartDelay, TimerRepeat::Once);
        }));
    setUp_ = true;
    updateVideoInfoTimer_->start(kVideoInfoInterval, TimerRepeat::Repeating);
    updateVideoInfo();
    // Lets the current event finish before the camera is opened. setUp_ is tested again because a
    // teardown may run before this call does.
    QTimer::singleShot(0, this, [this] {
        if (setUp_)
            startPreview();
    });
}

void OVNCameraController::teardownCapture()
{
    stopPreview();
    // The observations go before the timers are stopped: a device change or a zoom button could
    // otherwise arm a timer again after its stop, and the preview might restart after the
    // teardown.
    for (const QMetaObject::Connection& observation : observations_)
        disconnect(observation);
    observations_.clear();
    autoRestartTimer_->stop();
    zoomRepeatTimer_->stop();
    if (roles_.picture)
        roles_.picture->hidePictureView();
    updateVideoInfoTimer_->stop();
    if (intervalTimer_)
        intervalTimer_->closeWithoutAsking();
    if (popImageTune_)
        popImageTune_->hide();
    if (roles_.status)
        roles_.status->showDebugInfo(QString());
    setUp_ = false;
}

// Does nothing without a selected device, which leaves running_ false so that
// checkAutoRestartPreview() can start the preview once a device is chosen.
void OVNCameraController::startPreview()
{
    if (!deviceSettings_ || !capturePipeline_)
        return;
    const CaptureOptions options = deviceSettings_->selection().deviceOptions();
    if (!options.videoDevice)
        return;
    // Set before the pipeline starts, so that an error reported during or after the start finds
    // running_ true and setRunning(false) takes effect.
    setRunning(true);
    zoomMethod_ = static_cast<int>(options.videoZoomMethod);
    // The rate shown is the inverse of the shortest frame duration: 0.04 s reads "25.0 fps". An
    // unknown duration reads "0.0 fps" instead of dividing by zero.
    const double frameDuration = options.minFrameDuration ? options.minFrameDuration->seconds() : 0;
    showStatus(QStringLiteral("tip_preview.png"), tr("Start Preview"),
        QString::asprintf("%dx%d @ %.1f fps", options.videoFrameWidth, options.videoFrameHeight,
            frameDuration > 0 ? 1.0 / frameDuration : 0.0));
    capturePipeline_->startRunning(options);
}

// After the pipeline has stopped with an error running_ is already false, so it is not stopped a
// second time.
void OVNCameraController::stopPreview()
{
    if (!running_)
        return;
    capturePipeline_->stopRunning();
    setRunning(false);
}

void OVNCameraController::changeDevice()
{
    if (!deviceSettings_)
        return;
    // The size is settled first because the centring uses it. With the main window's centre at
    // (800, 500) and a 400 × 300 dialog, whose rect centre is (199, 149), the top left corner goes
    // to (601, 351).
    if (QWidget* main = window()) {
        // Over the middle of the main window, where a sheet would be.
        deviceSettings_->adjustSize();
        deviceSettings_->move(main->geometry().center() - deviceSettings_->rect().center());
    }
    const int code = deviceSettings_->exec();
    deviceSettings_->hide();
    // Only code 1 accepts the dialog; any other result leaves the running preview untouched.
    if (code != 1)
        return;
    // A freeze left on would hide the frames of the newly chosen camera. The preview is stopped
    // and started again because the options are read only in startPreview().
    setFreezed(false);
    stopPreview();
    startPreview();
}

void OVNCameraController::showSelfTimer()
{
    if (!intervalTimer_)
        return;
    if (intervalTimer_->isVisible()) {
        intervalTimer_->performClose();
    } else {
        placeBesideWindow(intervalTimer_.get(), window());
        intervalTimer_->showWindow();
    }
    // A close that was refused leaves the window, and the button, as they were.
    updateSelfTimerState();
}

void OVNCameraController::updateSelfTimerState()
{
    if (!intervalTimer_)
        return;
    // The button follows the window's visibility, which also undoes the click's own toggling when
    // a close was refused.
    if (bottom_)
        bottom_->btnSelfTimer()->setChecked(intervalTimer_->isVisible());
    if (roles_.status)
        roles_.status->showSelfTimerBadge(intervalTimer_->progressBadgeText());
}

// True when no interval window is left open. False means the close was refused, and a caller about
// to leave the mode should stay. The answer is read from the window's visibility after
// performClose() returns.
bool OVNCameraController::closeIntervalTimer()
{
    if (!intervalTimer_)
        return true;
    intervalTimer_->performClose();
    return !intervalTimer_->isVisible();
}

// Starts the preview only when it is not running. A check that falls while a modal window is open
// is dropped, not postponed; the device dialog restarts the preview itself when accepted.
void OVNCameraController::checkAutoRestartPreview()
{
    if (deviceSettings_ && deviceSettings_->selection().selectedVideoDevice() && !QApplication::activeModalWidget()
        && !running_)
        startPreview();
}

// Only raises a request; the picture arrives later in capturePipelineSnapImageReady().
void OVNCameraController::requestSnapImage()
{
    if (capturePipeline_)
        capturePipeline_->setReqSnapImage(true);
}

// Null also when the picture view is of another class, so callers must test the result.
OVNOpenGLView* OVNCameraController::previewView() const
{
    return roles_.picture ? qobject_cast<OVNOpenGLView*>(roles_.picture->pictureView()) : nullptr;
}

QWidget* OVNCameraController::window() const
{
    return roles_.picture ? roles_.picture->window() : nullptr;
}

// The shared pointer keeps the controls alive while the caller uses them, even if the pipeline
// lets go of them meanwhile.
std::shared_ptr<CameraControls> OVNCameraController::cameraControls() const
{
    return capturePipeline_ ? capturePipeline_->cameraControls() : nullptr;
}

// Changes the flag and the button only. Pausing or resuming the movie is left to changeFreeze(),
// so calling this during a recording does not touch the recorder.
void OVNCameraController::setFreezed(bool freezed)
{
    if (freezed == freezed_)
        return;
    freezed_ = freezed;
    if (bottom_)
        bottom_->btnFreeze()->setChecked(freezed);
}

// Freeze has two meanings. Without a recording it holds the picture on screen; during one it
// pauses the movie while the preview stays live, as the frame callback ignores freezed_ while
// recording_ is set.
void OVNCameraController::changeFreeze(bool on)
{
    setFreezed(on);
    if (recording_) {
        if (const std::shared_ptr<MovieRecorder> recorder = capturePipeline_->recorder()) {
            if (on)
                recorder->pauseRecording();
            else
                recorder->resumeRecording();
        }
        showStatus(QStringLiteral("button_freeze.png"), tr("Recording"), on ? tr("Pause") : tr("Resume"));
        return;
    }
    showStatus(QStringLiteral("button_freeze.png"), tr("Freeze"), onOffText(on));
}

void OVNCameraController::changeRecord()
{
    // The button shows the recording state, not the click.
    updateRecordButton();
    if (!capturePipeline_ || !bottom_)
        return;
    if (recording_) {
        // Disabled until the pipeline reports the end, so that a second click cannot stop twice.
        // recording_ stays true meanwhile, and setRecording(false) enables the button again.
        bottom_->btnRecord()->setEnabled(false);
        capturePipeline_->stopRecording();
        showStatus(QStringLiteral("button_recordstop.png"), tr("Stop Recording"),
            fileNameOf(capturePipeline_->recordingURL()));
        return;
    }
    if (!running_)
        return;
    // Enabled again by setRecording(true) once the movie has started, or by the failure paths.
    bottom_->btnRecord()->setEnabled(false);
    setFreezed(false);
    capturePipeline_->setRecordingURL(saveLocationURL(QString(), QStringLiteral(".mov")));
    // A start can fail in two ways: by an exception, which is logged here and must not travel on
    // through Qt's event handling, or later by a report to
    // capturePipelineRecordingDidFailWithError(), which tells the user.
    try {
        capturePipeline_->startRecording();
    } catch (const std::exception& exception) {
        qWarning("startRecording: %s", exception.what());
        updateRecordButton();
        return;
    }
    showStatus(
        QStringLiteral("button_recordstart.png"), tr("Start Recording"), fileNameOf(capturePipeline_->recordingURL()));
}

void OVNCameraController::setRunning(bool running)
{
    // The early return also pairs the display-sleep calls: each disable is followed by one enable,
    // however often the same state is set.
    if (running == running_)
        return;
    running_ = running;
    qCInfo(lcCapture, "_running = %d", running ? 1 : 0);
    updateRecordButton();
    if (roles_.displaySleep) {
        if (running)
            roles_.displaySleep->disableDisplaySleep();
        else
            roles_.displaySleep->enableDisplaySleep();
    }
    emit runningChanged(running);
}

void OVNCameraController::setRecording(bool recording)
{
    if (recording == recording_)
        return;
    recording_ = recording;
    qCInfo(lcCapture, "_recording = %d", recording ? 1 : 0);
    // Choosing a device restarts the preview, which would break into the movie being recorded.
    if (bottom_)
        bottom_->btnDevice()->setEnabled(!recording);
    updateRecordButton();
    emit recordingChanged(recording);
}

// Sets the enabled state from running_ alone, so calling it also ends the wait for a start or
// stop. changeRecord() therefore disables the button after this call, not before.
void OVNCameraController::updateRecordButton()
{
    if (!bottom_)
        return;
    bottom_->btnRecord()->setChecked(recording_);
    bottom_->btnRecord()->setEnabled(running_);
}

QString OVNCameraController::onOffText(bool on)
{
    return on ? tr("On") : tr("Off");
}

void OVNCameraController::showStatus(const QString& image, const QString& title, const QString& info)
{
    if (roles_.status)
        roles_.status->showStatusImageTitleInfo(image, title, info);
}

void OVNCameraController::presentError(const std::optional<Error>& error)
{
    ErrorReport report;
    if (error) {
        report = { error->domain, error->code, error->localizedDescription, error->localizedRecoverySuggestion };
    } else {
        report.localizedDescription = tr("The camera stopped.");
    }
    dialogService().presentError(window(), report);
}

// Called by the repeating timer and once at setup. While the recorder is paused each call flips
// the opacity between 1.0 and 0.25, so the timer's interval sets the pace of the blinking and
// additional calls would disturb it.
void OVNCameraController::updateVideoInfo()
{
    if (bottom_) {
        QLabel* recTime = bottom_->recTime();
        const std::shared_ptr<MovieRecorder> recorder
            = recording_ && capturePipeline_ ? capturePipeline_->recorder() : nullptr;
        if (recording_) {
            recTime->show();
            if (recorder) {
                // The difference between first and latest frame leaves out pauses: from 2.0 s to
                // 67.4 s it reads "00:01:05".
                setLabelReading(recTime,
                    recordingTimeText(recordedSeconds(recorder->startRecordTime(), recorder->latestSemapleTime())));
                bottom_->setRecTimeOpacity(recordingTimeOpacity(recorder->isPaused(), bottom_->recTimeOpacity()));
            }
        } else {
            recTime->hide();
        }
    }
    // The camera is not asked for its white balance while the popover is hidden.
    if (popImageTune_ && popImageTune_->isShown())
        updateWbTemp();
    if (roles_.status && roles_.status->enableDebug() && capturePipeline_) {
        const FormatDescription::Dimensions size = capturePipeline_->videoDimensions();
        roles_.status->showDebugInfo(QString::asprintf("%dx%d @ %.1f\nLate: %.1f ms", size.width, size.height,
            capturePipeline_->videoFrameRate(), capturePipeline_->videoLatence()));
    }
}

void OVNCameraController::updateWbTemp()
{
    if (!capturePipeline_ || !popImageTune_)
        return;
    const std::shared_ptr<CameraControls> controls = capturePipeline_->cameraControls();
    const int wbTemp = controls ? controls->getWhiteBalance() : 0;
    const int wbAuto = controls ? controls->getAutoWhiteBalance() : 0;
    qCInfo(lcCapture, "wbTemp = %d, wbAuto = %d", wbTemp, wbAuto);
    popImageTune_->btnWbAuto()->setChecked(wbAuto != 0);
    // The slider follows the camera only in automatic mode; in manual mode it holds the user's own
    // setting, which a periodic reading must not move. Without controls both readings are 0 and
    // the slider stays as it is.
    if (wbAuto != 0)
        popImageTune_->sliderWbTemp()->setFloatValue(wbTemp);
}

// Scales the window up or down to the largest size with the content's proportions that fits right
// of and below its present corner. Empty content is refused first, as it would divide by zero.
void OVNCameraController::ResizeWindowForContentSize(QWidget* window, QSizeF contentSize)
{
    if (!window || window->isFullScreen() || contentSize.width() <= 0 || contentSize.height() <= 0)
        return;
    qCInfo(lcCapture) << "ResizeWindowForContentSize: content=" << contentSize;
    QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect visible = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect content = window->geometry();
    // The window keeps its top left corner and may grow to the screen's right and bottom edges.
    const QSize decoration = frame.size() - content.size();
    // QRect::right() and bottom() are the last pixel inside, hence the + 1. On a 1440 × 900 area
    // at the origin, a frame at (100, 50) with a 28-pixel title bar and no side borders leaves
    // 1340 × 822 for the content.
    const double maxWidth = visible.right() + 1 - frame.left() - decoration.width();
    const double maxHeight = visible.bottom() + 1 - frame.top() - decoration.height();
    const double s = std::min(maxWidth / contentSize.width(), maxHeight / contentSize.height());
    // For 1920 × 1080 content in 1340 × 822 the width decides: s is about 0.698, giving 1339 ×
    // 753. Taking off half a pixel before rounding down keeps a product that lands just above a
    // whole number from passing the limit.
    const int width = static_cast<int>(std::floor(contentSize.width() * s - 0.5));
    const int height = static_cast<int>(std::floor(contentSize.height() * s - 0.5));
    const QSize minimum = window->minimumSize();
    // resize() sets the size without the frame, which is why the decoration was taken off above. A
    // minimum size wins over the computed one, and then the proportions are lost.
    window->resize(std::max(minimum.width(), width), std::max(minimum.height(), height));
}

void OVNCameraController::capturePipelineSessionNotification(CapturePipeline*, const CaptureSessionNotification&)
{
}

void OVNCameraController::capturePipelineDidStopRunningWithError(CapturePipeline*, const std::optional<Error>& error)
{
    qCInfo(lcCapture, "didStopRunningWithError");
    // The state is put right before the error is presented, so the controls and display sleep are
    // already correct while the message is open.
    setRunning(false);
    setRecording(false);
    presentError(error);
}

void OVNCameraController::capturePipelinePreviewPixelBufferReadyForDisplayEffectRect(
    CapturePipeline*, const PixelBufferRef& pixelBuffer, const QRectF& effectRect)
{
    // Frozen shows the old picture, except while recording: then only the file pauses.
    if (freezed_ && !recording_)
        return;
    if (!pixelBuffer)
        return;
    FilterImage image = FilterImage::fromPixelBuffer(pixelBuffer);
    // The callback may replace the image, so the canvas below takes its size from the result,
    // whereas the window is fitted to the effect rectangle.
    if (previewImageCallback_)
        image = previewImageCallback_(image);
    if (OVNOpenGLView* view = previewView())
        view->setFilterImage(image);
    emit previewImageShown();
    if (roles_.picture)
        roles_.picture->updateEfffectRect(effectRect);
    // Waits for a frame because the rectangle is not known sooner, and clears the flag so that
    // later frames leave the user's window size alone.
    if (needResizeWindow_) {
        qCInfo(lcCapture) << "effectRect=" << effectRect;
        ResizeWindowForContentSize(window(), effectRect.size());
        needResizeWindow_ = false;
    }
    if (roles_.canvas)
        roles_.canvas->adjustCanvasSize(image.extent().size());
}

void OVNCameraController::capturePipelineSnapImageReady(CapturePipeline*, const QImage& image)
{
    if (image.isNull())
        return;
    // The image comes in by const reference; the copy lets the ratio change without altering the
    // caller's.
    QImage picture = image;
    // One point per pixel.
    picture.setDevicePixelRatio(1.0);
    qCInfo(lcCapture, "Snap Image Size = %dx%d", picture.width(), picture.height());
    if (roles_.snapshots)
        roles_.snapshots->imageGrabCompleted(picture);
}

void OVNCameraController::capturePipelineRecordingDidStart(CapturePipeline*)
{
    qCInfo(lcCapture, "capturePipelineRecordingDidStart");
    setRecording(true);
}

void OVNCameraController::capturePipelineRecordingDidFailWithError(CapturePipeline*, const Error& error)
{
    qCInfo(lcCapture, "recordingDidFailWithError");
    // Read before setRecording() clears it: it tells a movie that broke off from one that never
    // started, which gets the message about the folder.
    const bool started = recording_;
    setRecording(false);
    // Record was disabled at the click; a start that failed gives it back at once.
    updateRecordButton();
    if (started)
        presentError(error);
    else
        presentStartFailure(error);
}

// Looks for a cause in the target folder before falling back on the recorder's error. Existence is
// tested first, since a missing folder would also count as not writable.
void OVNCameraController::presentStartFailure(const Error& error)
{
    const QString folder = QFileInfo(capturePipeline_->recordingURL().toLocalFile()).absolutePath();
    const QFileInfo folderInfo(folder);
    QString reason;
    if (!folderInfo.isDir())
        reason = tr("The folder does not exist.");
    else if (!folderInfo.isWritable())
        reason = tr("You do not have permission to write in this folder.");
    else
        reason = error.localizedFailureReason.isEmpty() ? error.localizedDescription : error.localizedFailureReason;
    const AlertRequest alert { AlertStyle::Warning,
        tr("The movie cannot be saved in “%1”.").arg(QDir::toNativeSeparators(folder)), reason,
        { tr("Choose Another Folder…"), tr("OK") } };
    // The result is the index in the button list above, so 0 is the choice of another folder.
    if (dialogService().runAlert(window(), alert) != 0)
        return;
    OpenPanelRequest request;
    // Uses the translation context of OVNDeviceSettings, so the text is translated as it is there.
    request.message = OVNDeviceSettings::tr("Choose Save Location");
    request.directory = folder;
    request.chooseDirectories = true;
    const QStringList chosen = dialogService().runOpenPanel(window(), request);
    // Only the setting is stored; the recording is not tried again, so the user has to click
    // record once more.
    if (!chosen.isEmpty())
        setSettingObject(QStringLiteral("saveLocation"), chosen.front());
}

void OVNCameraController::capturePipelineRecordingDidStop(CapturePipeline*)
{
    qCInfo(lcCapture, "capturePipelineRecordingDidStop");
    setRecording(false);
    // A freeze set during the recording meant a paused movie. Left on, it would now hold the
    // preview still, because the frame callback drops frames when freezed_ is set without
    // recording_.
    setFreezed(false);
}

void OVNCameraController::popoverWillShow(OVNImageTunePopover* popover)
{
    qCInfo(lcCapture) << "popoverWillShow, id=" << popover->objectName();
    const std::shared_ptr<CameraControls> controls = cameraControls();
    // Without controls all three values are 0, and the equal limits make the popover not
    // adjustable; limits of 2800 and 6500 would make it adjustable. The range is set before the
    // value so that the value meets this camera's limits, not the previous ones.
    const int minimum = controls ? controls->getWhiteBalanceMin() : 0;
    const int maximum = controls ? controls->getWhiteBalanceMax() : 0;
    const int value = controls ? controls->getWhiteBalance() : 0;
    OVNValueSlider* slider = popover->sliderWbTemp();
    slider->setValueRange(minimum, maximum, 1);
    slider->setFloatValue(value);
    popover->setAdjustable(minimum < maximum);
}

void OVNCameraController::popoverDidShow(OVNImageTunePopover*)
{
    qCInfo(lcCapture, "popoverDidShow");
}

bool OVNCameraController::popoverShouldClose(OVNImageTunePopover*)
{
    qCInfo(lcCapture, "popoverShouldClose");
    return true;
}

void OVNCameraController::popoverWillClose(OVNImageTunePopover*)
{
    qCInfo(lcCapture, "popoverWillClose");
}

void OVNCameraController::popoverDidClose(OVNImageTunePopover*)
{
    qCInfo(lcCapture, "popoverDidClose");
}

} // namespace vistrel
