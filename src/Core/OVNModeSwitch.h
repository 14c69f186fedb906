#pragma once

#include "Core/ModeRoles.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

class QColor;
class QWidget;

namespace vistrel {

class CameraControl;

// Mode identifiers; the mode buttons carry them as their "tag".
enum ModeID : int {
    kModeNone = 0,
    kModeCapture = 1,
    kModePlayback = 2,
    kModeDrawing = 3,
    kModeScanner = 4,
};

// One of the main window's modes. Exactly one is open at a time; opening fills the panel
// slots with the mode's toolbars and starts what it needs, closing undoes that. Each mode keeps
// its own canvas picture across switches. Subclasses call the base operations first on open
// and last on close. GUI thread only.
class OVNModeSwitch : public QObject {
    Q_OBJECT
public:
    explicit OVNModeSwitch(const ModeRoles& roles, QObject* parent = nullptr);

    // Restores this mode's canvas picture (none the first time) with an empty undo history.
    virtual void openController();
    // May ask the user; false keeps the mode open.
    virtual bool shouldCloseController();
    // Saves the canvas picture for the next open.
    virtual void closeController();
    // Delivers the snapshot picture to the snapshot sink's imageGrabCompleted(), now or later.
    // The base takes the picture the picture view shows, if any.
    virtual void requestImageGrab();
    // The picture to compose and save; a null picture means the mode took it over.
    virtual QImage postImageGrab(const QImage& picture);

    const QImage& savedCanvasImage() const { return savedCanvasImage_; }

protected:
    const ModeRoles& roles() const { return roles_; }
    // The live camera, null when there is none.
    CameraControl* camera() const;

    // Puts each toolbar into its slot and remembers it for removeInsertedToolbars().
    void insertToolbars(std::initializer_list<std::pair<QWidget*, QWidget*>> slotsAndToolbars);
    // The canvas's undo, drawing and style toolbars into their usual slots, and the mode's own
    // bottom and left toolbars (either may be null).
    void insertCanvasToolbarsWith(QWidget* bottomToolbar, QWidget* leftToolbar);
    void removeInsertedToolbars();
    // The picture view visible with no picture over the background colour, the canvas visible
    // and taking the keyboard.
    void showPictureAndCanvas(const QColor& background);
    // The picture view hidden and emptied.
    void hidePicture();
    // The whole picture at the centre, neither zoomed nor moved.
    void resetPictureScale();
    // For the modes that run the camera: opens it and starts the preview.
    void setupCamera();
    // For the modes that run the camera: stops the preview, takes the toolbars out and tears the
    // capture down, in that order.
    void closeCameraAndToolbars();
    // For the modes that run the camera: the snapshot comes from the pipeline's next frame.
    void requestCameraSnapshot();

private:
    ModeRoles roles_;
    QImage savedCanvasImage_;
    std::vector<QPointer<QWidget>> insertedToolbars_;
};

} // namespace vistrel
