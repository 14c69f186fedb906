/*
 * Applies zoom, exposure, rotation, flip, white-balance and focus changes to the renderer or the
 * camera controls, most of them followed by a status tip. The exposure, rotation, temperature and
 * zoom slider actions are queued and look for the pipeline only when they run; the flips and the
 * white-balance mode act at once. Stepwise zoom passes through updateZoomRequest, which picks the
 * active request from the toolbar buttons or appZoomReq_, ends the previous one and starts the new
 * one through doZoomRequestMode. That method then either steps the renderer's zoom scale or drives
 * the camera's own zoom, depending on zoomMethod_.
 */
#include "Capture/CapturePipeline.h"
#include "Capture/DigitalZoomPan.h"
#include "Capture/UI/CaptureBottomToolbar.h"
#include "Capture/UI/CaptureLeftToolbar.h"
#include "Capture/UI/OVNCameraController.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Core/PictureHost.h"
#include "Core/Timer.h"
#include "Platform/Foundation/LogCategories.h"
#include "UVC/CameraControls.h"
#include "Widgets/OVNHoverButton.h"

#include <QCheckBox>
#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

QString zoomFactorText(double zoomScale)
{
    // The text shows the magnification, not the raw scale, with one decimal: a magnification of
    // 2.54 reads "2.5x".
    return QString::asprintf("%.1fx", VideoRenderer::magnificationFor(zoomScale));
}

} // namespace

// Slider actions run on the next turn of the main queue, so that a drag does not hold up the
// slider's own tracking.
void OVNCameraController::changeZoomScale(double value)
{
    // With this as the context object, Qt drops the call if the controller is destroyed first. The
    // pipeline is tested inside the lambda because what counts is whether it exists when the call
    // runs, not when the slider moved.
    QTimer::singleShot(0, this, [this, value] {
        if (!capturePipeline_)
            return;
        capturePipeline_->renderer().setZoomScale(value);
        showStatus(QStringLiteral("tip_zoom.png"), tr("Zoom"), zoomFactorText(value));
    });
}

void OVNCameraController::changeExposure(double value)
{
    QTimer::singleShot(0, this, [this, value] {
        if (!capturePipeline_)
            return;
        capturePipeline_->renderer().setExposureValue(value);
        showStatus(QStringLiteral("tip_brightness.png"), tr("Brightness"), QString::asprintf("%.1f", value));
    });
}

// Raises the resize flag in the same queued call as the new angle and ahead of it, so the two
// changes stay together.
void OVNCameraController::changeRotate(double value)
{
    QTimer::singleShot(0, this, [this, value] {
        if (!capturePipeline_)
            return;
        setNeedResizeWindow(true);
        capturePipeline_->renderer().setRotateDegree(value);
        showStatus(QStringLiteral("tip_rotate.png"), tr("Rotate"), QString::asprintf("%.1f", value));
    });
}

// Works in two stages. The sliders, the zoom centre and the picture's scale are reset at once,
// while the renderer's zoom scale and angle follow on the next turn through the queued
// changeZoomScale and changeRotate. The sliders are absent when there is no left toolbar; the rest
// is still reset.
void OVNCameraController::resetZoomAndRotation()
{
    if (left_) {
        left_->sliderZoom()->setFloatValue(0);
        left_->sliderRotate()->setFloatValue(0);
    }
    changeZoomScale(0);
    changeRotate(0);
    if (capturePipeline_)
        capturePipeline_->renderer().setZoomCentre(DigitalZoomPan::kCentre);
    if (roles_.picture)
        roles_.picture->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

void OVNCameraController::changeWbTemp(double value)
{
    QTimer::singleShot(0, this, [this, value] {
        if (!capturePipeline_)
            return;
        if (const std::shared_ptr<CameraControls> controls = capturePipeline_->cameraControls()) {
            // Automatic mode goes off before the temperature is set, since a camera that still
            // balances by itself would refuse or override a manual value.
            controls->setAutoWhiteBalance(false);
            controls->setWhiteBalance(static_cast<int>(value));
        }
        // Keeps the popover's check in step with the camera, which has just been taken out of
        // automatic mode.
        if (popImageTune_)
            popImageTune_->btnWbAuto()->setChecked(false);
        showStatus(QStringLiteral("tip_wbtemp.png"), tr("WB Temp"), QString::asprintf("%.0f", value));
    });
}

// Switches only the mode; the temperature slider and the temperature last sent are left as they
// are.
void OVNCameraController::changeWbMode(bool automatic)
{
    if (const std::shared_ptr<CameraControls> controls = cameraControls())
        controls->setAutoWhiteBalance(automatic);
    showStatus(QStringLiteral("tip_wbmode.png"), tr("WB Mode"), automatic ? tr("Auto") : tr("Manual"));
}

void OVNCameraController::changeFlipH(bool on)
{
    if (capturePipeline_)
        capturePipeline_->renderer().setFlippedH(on);
    showStatus(QStringLiteral("button_fliph.png"), tr("Flip Horizontal"), onOffText(on));
}

void OVNCameraController::changeFlipV(bool on)
{
    if (capturePipeline_)
        capturePipeline_->renderer().setFlippedV(on);
    showStatus(QStringLiteral("button_flipv.png"), tr("Flip Vertical"), onOffText(on));
}

// Brings the picture back to scale 1.0 about its middle; the anchor is given in fractions of the
// picture, so (0.5, 0.5) is the centre. The renderer's digital zoom is not touched here.
void OVNCameraController::changeFillScreen()
{
    if (roles_.picture)
        roles_.picture->updateScaleWithAnchor(1.0, QPointF(0.5, 0.5));
}

void OVNCameraController::changeAutoFocus()
{
    if (!capturePipeline_)
        return;
    // Off and on again makes the camera focus once more.
    if (const std::shared_ptr<CameraControls> controls = capturePipeline_->cameraControls())
        controls->setFocusAuto(false);
    // Only the switching off happens above; this one-shot timer marks the end of the pause between
    // off and on.
    autoFocusTimer_->start(kAutoFocusDelay, TimerRepeat::Once);
}

void OVNCameraController::showPopupImageTune(QWidget* sender)
{
    qCInfo(lcCapture, "showPopupWb");
    if (!popImageTune_ || !sender)
        return;
    // The popover places itself in global coordinates, so the button's own top-left corner is
    // mapped to the screen and joined with its size.
    popImageTune_->showRelativeToRect(QRect(sender->mapToGlobal(QPoint(0, 0)), sender->size()));
}

void OVNCameraController::setAppZoomStep(int step)
{
    if (!running_)
        return;
    // Stored rather than acted on directly, because updateZoomRequest lets a pressed toolbar
    // button win over this request.
    appZoomReq_ = step;
    updateZoomRequest();
}

void OVNCameraController::panZoomedPicture(QPointF drag)
{
    if (!running_ || !capturePipeline_)
        return;
    VideoRenderer& renderer = capturePipeline_->renderer();
    const QSize frame = renderer.outputDimensions();
    // The drag is given on the picture as shown, so the view carries what lies between it and the
    // frame: the magnification (not the raw scale), both flips and the rotation. A new transform
    // in the renderer would have to be added here too.
    const DigitalZoomPan::View view { QSizeF(frame), VideoRenderer::magnificationFor(renderer.zoomScale()),
        renderer.flippedH(), renderer.flippedV(), renderer.rotateDegree() };
    renderer.setZoomCentre(DigitalZoomPan::draggedCentre(renderer.zoomCentre(), drag, view));
}

// Runs one pass of the zoom state machine. Pressing Zoom In from rest ends kZoomNone, which does
// nothing, then starts kZoomIn and arms the timer. A pass after the release finds kZoomNone, sends
// the stop for kZoomIn and leaves the timer unarmed.
void OVNCameraController::updateZoomRequest()
{
    int request = kZoomNone;
    if (left_ && left_->btnZoomIn()->isPushIn()) {
        request = kZoomIn;
    } else if (left_ && left_->btnZoomOut()->isPushIn()) {
        request = kZoomOut;
    } else {
        request = appZoomReq_;
        // Reading the request uses it up, so one setAppZoomStep call counts for a single pass and
        // the next pass sees kZoomNone, unless a new step has arrived.
        appZoomReq_ = kZoomNone;
    }
    if (request != curZoomReq_) {
        // The old request is stopped before the new one starts; going straight from in to out must
        // not leave the camera's zoom-in switched on.
        doZoomRequestMode(curZoomReq_, false);
        curZoomReq_ = request;
    }
    if (request != kZoomNone) {
        doZoomRequestMode(request, true);
        // One shot at a time: each pass with an active request arms the next, so the repeat ends
        // by itself once there is no request.
        zoomRepeatTimer_->start(kZoomRepeat, TimerRepeat::Once);
    }
}

void OVNCameraController::doZoomRequestMode(int request, bool start)
{
    qCInfo(lcCapture, "doZoomRequest:%d %d", request, start ? 1 : 0);
    if (!capturePipeline_)
        return;
    switch (static_cast<VideoZoomMethod>(zoomMethod_)) {
    case VideoZoomMethod::Digital: {
        // The stop call steps too: a held button ends one step further than its last repeat.
        VideoRenderer& renderer = capturePipeline_->renderer();
        const double current = renderer.zoomScale();
        double value = current;
        if (request == kZoomOut)
            value -= kDigitalZoomStep;
        else if (request == kZoomIn)
            value += kDigitalZoomStep;
        // The zoom scale stays within 0 to 1. At 0, a step out gives a negative value that is
        // clamped back to 0, equals the current scale and returns without a status tip. A
        // kZoomNone request leaves by the same test.
        value = std::clamp(value, 0.0, 1.0);
        if (value == current)
            return;
        renderer.setZoomScale(value);
        if (left_)
            left_->sliderZoom()->setFloatValue(value);
        showStatus(QStringLiteral("tip_zoom.png"), tr("Zoom"), zoomFactorText(value));
        return;
    }
    // The camera zooms by itself between the start call, which writes 1 to the parameter, and the
    // stop call, which writes 0. Both calls need the same request, as it selects which of the two
    // parameters is written.
    case VideoZoomMethod::Device: {
        if (request != kZoomIn && request != kZoomOut)
            return;
        const std::uint32_t param = request == kZoomIn ? CameraControls::kParamZoomIn : CameraControls::kParamZoomOut;
        if (const std::shared_ptr<CameraControls> controls = capturePipeline_->cameraControls())
            controls->setParamData(param, start ? 1 : 0);
        // Only the start is announced; the stop call would otherwise show the same tip again.
        if (start)
            showStatus(QStringLiteral("tip_zoom.png"), tr("Zoom"), request == kZoomIn ? tr("Zoom In") : tr("Zoom Out"));
        return;
    }
    case VideoZoomMethod::None:
        return;
    }
}

} // namespace vistrel
