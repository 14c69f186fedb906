#pragma once

#include "Core/CameraAccess.h"
#include "Core/CanvasHost.h"
#include "Core/DisplaySleepControl.h"
#include "Core/PictureHost.h"
#include "Core/SnapshotSink.h"
#include "Core/StatusSink.h"
#include "Core/ToolbarSlots.h"
#include "Core/ViewMapping.h"

class QEvent;

namespace vistrel {

class OVNCameraController;
class OVNCanvasView;
class OVNModeSwitch;
class OVNOpenGLView;

// The application controller behind the process-wide reference: every role of the application
// in one, plus the scroll-wheel zoom the canvas hands over. AppDelegate implements it. GUI thread
// only.
//
// Transitional: the camera controller and the interval window still reach the controller through
// appController() and the typed accessors below; once they take their roles, the accessors and
// the defaults go and only processEvent() stays here.
class AppController : public PictureHost,
                      public CanvasHost,
                      public ToolbarSlots,
                      public StatusSink,
                      public SnapshotSink,
                      public DisplaySleepControl,
                      public CameraAccess {
public:
    ~AppController() override = default;

    virtual OVNCanvasView* canvasView() const = 0;
    virtual OVNOpenGLView* openGLView() const = 0;
    virtual OVNCameraController* cameraController() const = 0;
    virtual OVNModeSwitch* currentMode() const = 0;

    // Control + scroll turns into camera zoom steps; the canvas hands its wheel events here.
    virtual void processEvent(QEvent* event) = 0;

    // Answers for the stand-ins that implement only what the camera controller asks.
    QWidget* mainView() const override { return nullptr; }
    QWidget* pictureView() const override { return nullptr; }
    void showPictureView() override { }
    void hidePictureView() override { }
    void clearPicture() override { }
    void setPicture(const QImage&) override { }
    QImage previewPicture() const override { return QImage(); }
    void setPictureBackgroundColor(const QColor&) override { }
    void setPictureEffectRect(QRectF) override { }
    void reshapePictureView() override { }
    void insertModeLayer(QWidget*) override { }
    void removeModeLayer(QWidget*) override { }
    void showCanvas() override { }
    QImage canvasImage() const override { return QImage(); }
    QWidget* left_pannel1() const override { return nullptr; }
    QWidget* left_pannel2() const override { return nullptr; }
    QWidget* right_pannel1() const override { return nullptr; }
    QWidget* bottom_pannel1() const override { return nullptr; }
    QWidget* bottom_pannel2() const override { return nullptr; }
    QWidget* common_undo_toolbar() const override { return nullptr; }
    QWidget* common_drawing_toolbar() const override { return nullptr; }
    QWidget* common_style_toolbar() const override { return nullptr; }
    QWidget* capture_bottom_toolbar() const override { return nullptr; }
    QWidget* capture_left_toolbar() const override { return nullptr; }
    CameraControl* cameraControl() const override { return nullptr; }
};

// The process-wide weak reference to the application controller; null before it wakes and after
// it is gone.
AppController* appController();
void setAppController(AppController* controller);

// The application controller's fill mode, Fit when there is no controller. Only for the picture
// view until it is handed the mode as a value.
ViewFitMode applicationFitMode();

} // namespace vistrel
