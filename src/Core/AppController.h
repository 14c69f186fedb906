#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QEvent;
class QObject;
class QWidget;

namespace vistrel {

class CameraControl;
class OVNCameraController;
class OVNCanvasView;
class OVNModeSwitch;
class OVNOpenGLView;

// What the modes, the camera controller, the canvas and the auxiliary windows call on the
// application controller. AppDelegate implements it; tests stand in with their own. Every call
// is made on the GUI thread.
class AppController {
public:
    virtual ~AppController() = default;

    // The view stack and the objects the controller holds.
    virtual QWidget* window() const = 0;
    virtual OVNCanvasView* canvasView() const = 0;
    virtual OVNOpenGLView* openGLView() const = 0;
    virtual OVNCameraController* cameraController() const = 0;
    virtual OVNModeSwitch* currentMode() const = 0;

    virtual bool enableDebug() const = 0;
    virtual void showDebugInfo(const QString& text) = 0;
    virtual bool forceFitMode() const = 0;
    virtual void setForceFitMode(bool forceFit) = 0;
    virtual bool isFillMode() const = 0;

    // Control + scroll turns into camera zoom steps; the canvas hands its wheel events here.
    virtual void processEvent(QEvent* event) = 0;
    virtual void showStatusImageTitleInfo(const QString& imageName, const QString& title, const QString& info) = 0;

    virtual void disableDisplaySleep() = 0;
    virtual void enableDisplaySleep() = 0;

    // Snapshots.
    virtual void makeStillSnap(QObject* sender) = 0;
    virtual void selfTimerTriggered(QObject* sender) = 0;
    virtual void imageGrabCompleted(const QImage& picture) = 0;

    // Canvas geometry, kept in step with the picture.
    virtual void adjustCanvasSize(QSizeF pictureSize) = 0;
    virtual void rotateCanvasImage(double degrees) = 0;
    virtual void updateScaleWithAnchor(double scale, QPointF anchor) = 0;
    virtual void updateEfffectRect(QRectF effectRect) = 0;
    virtual void resetCanvasImage(const QImage& picture) = 0;

    // What the modes use: the camera (null when none is installed), the pictures they save and
    // grab, the view that holds the picture, and the panel slots with the shared toolbars. They
    // answer nothing unless overridden, so stand-ins need only what their test uses.
    virtual CameraControl* cameraControl() const { return nullptr; }
    // The picture the preview view shows, or a null image.
    virtual QImage previewPicture() const;
    virtual QImage canvasImage() const;
    virtual QWidget* mainView() const { return nullptr; }
    virtual QWidget* left_pannel1() const { return nullptr; }
    virtual QWidget* left_pannel2() const { return nullptr; }
    virtual QWidget* right_pannel1() const { return nullptr; }
    virtual QWidget* bottom_pannel1() const { return nullptr; }
    virtual QWidget* bottom_pannel2() const { return nullptr; }
    virtual QWidget* common_undo_toolbar() const { return nullptr; }
    virtual QWidget* common_drawing_toolbar() const { return nullptr; }
    virtual QWidget* common_style_toolbar() const { return nullptr; }
    virtual QWidget* capture_bottom_toolbar() const { return nullptr; }
    virtual QWidget* capture_left_toolbar() const { return nullptr; }
};

// The process-wide weak reference to the application controller; null before it wakes and after
// it is gone.
AppController* appController();
void setAppController(AppController* controller);

} // namespace vistrel
