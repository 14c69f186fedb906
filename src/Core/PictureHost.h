#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

class QWidget;

namespace vistrel {

// The main window's view stack as the modes and the camera controller see it: the window, the
// main view holding the stack, the picture view at its bottom and the fit or fill choice. The
// scale, anchor and effect rectangle go to the picture view and the canvas together, so that the
// drawing stays on the picture. The application controller implements it. GUI thread only.
class PictureHost {
public:
    virtual ~PictureHost() = default;

    // The main window, the parent of sheets and alerts.
    virtual QWidget* window() const = 0;
    // The view that holds the picture view, the mode layers, the canvas and the thumbnail.
    virtual QWidget* mainView() const = 0;
    // The picture view itself, for the one that draws frames into it; null before the stack is built.
    virtual QWidget* pictureView() const = 0;

    virtual void showPictureView() = 0;
    virtual void hidePictureView() = 0;
    // Leaves the picture view showing only its background colour.
    virtual void clearPicture() = 0;
    virtual void setPicture(const QImage& picture) = 0;
    // The picture the picture view shows, or a null image.
    virtual QImage previewPicture() const = 0;
    virtual void setPictureBackgroundColor(const QColor& color) = 0;
    // The effect rectangle of the picture view alone; the canvas keeps its own.
    virtual void setPictureEffectRect(QRectF effectRect) = 0;
    // Recomputes the picture view's geometry for its current size and picture.
    virtual void reshapePictureView() = 0;

    // The relative zoom and the anchor (y upwards) of both the picture view and the canvas.
    virtual void updateScaleWithAnchor(double scale, QPointF anchor) = 0;
    // The part of the picture the transformed frame covers, for both the picture view and the canvas.
    virtual void updateEfffectRect(QRectF effectRect) = 0;

    // A mode's own layer (the playback's movie, say) goes just above the picture view and under
    // the canvas, filling the main view; removing hides it again and leaves it to its mode.
    virtual void insertModeLayer(QWidget* layer) = 0;
    virtual void removeModeLayer(QWidget* layer) = 0;

    // Forced fit overrides the user's fill choice while a mode needs the whole picture.
    virtual bool forceFitMode() const = 0;
    virtual void setForceFitMode(bool forceFit) = 0;
    // Whether pictures fill the view (else they fit in it).
    virtual bool isFillMode() const = 0;
};

} // namespace vistrel
