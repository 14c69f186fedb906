#pragma once

#include <QImage>
#include <QSizeF>

namespace vistrel {

// The annotation canvas over the picture as the modes and the camera controller see it: its
// picture and its size, kept in step with the picture under it. The application controller
// implements it. GUI thread only.
class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // Shows the canvas and gives it the keyboard.
    virtual void showCanvas() = 0;
    // Sizes the canvas to the picture's aspect ratio.
    virtual void adjustCanvasSize(QSizeF pictureSize) = 0;
    // Turns the canvas picture and resizes the canvas to the turned size.
    virtual void rotateCanvasImage(double degrees) = 0;
    // Replaces the canvas picture (a null image clears it) and empties the undo history.
    virtual void resetCanvasImage(const QImage& picture) = 0;
    virtual QImage canvasImage() const = 0;
};

} // namespace vistrel
