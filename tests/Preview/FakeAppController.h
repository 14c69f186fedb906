#pragma once

#include "Core/AppController.h"

namespace vistrel::test {

// Stands in for the application controller where the picture view asks it for the fit or fill
// mode (applicationFitMode()), until the view is handed the mode as a value.
class FakeAppController : public AppController {
public:
    bool fillMode = false;

    QWidget* window() const override { return nullptr; }
    OVNCanvasView* canvasView() const override { return nullptr; }
    OVNOpenGLView* openGLView() const override { return nullptr; }
    OVNCameraController* cameraController() const override { return nullptr; }
    OVNModeSwitch* currentMode() const override { return nullptr; }
    bool enableDebug() const override { return false; }
    void showDebugInfo(const QString&) override { }
    bool forceFitMode() const override { return false; }
    void setForceFitMode(bool) override { }
    bool isFillMode() const override { return fillMode; }
    void processEvent(QEvent*) override { }
    void showStatusImageTitleInfo(const QString&, const QString&, const QString&) override { }
    void disableDisplaySleep() override { }
    void enableDisplaySleep() override { }
    void makeStillSnap(QObject*) override { }
    void selfTimerTriggered(QObject*) override { }
    void imageGrabCompleted(const QImage&) override { }
    void adjustCanvasSize(QSizeF) override { }
    void rotateCanvasImage(double) override { }
    void updateScaleWithAnchor(double, QPointF) override { }
    void updateEfffectRect(QRectF) override { }
    void resetCanvasImage(const QImage&) override { }
};

} // namespace vistrel::test
