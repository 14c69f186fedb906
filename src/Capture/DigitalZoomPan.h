#pragma once

#include <QPointF>
#include <QSizeF>

namespace vistrel {

// Where the digital zoom looks: the point of the camera frame (fractions of its width and height,
// from the bottom left, before the flips and the rotation) that the magnified picture is centred
// on. Panning moves it; it is held where the magnified part stays inside the frame, so no black
// band ever comes in from an edge and at 1× it is always the frame's centre. Pure logic.
class DigitalZoomPan {
public:
    static constexpr QPointF kCentre { 0.5, 0.5 };

    // The effects that lie between the frame and the picture on screen.
    struct View {
        QSizeF frame; // output frame, in pixels
        double magnification = 1;
        bool flippedH = false;
        bool flippedV = false;
        double rotateDegree = 0;
    };

    // `centre` held where the magnified part of the frame lies inside it.
    static QPointF clampedCentre(QPointF centre, double magnification);
    // The centre after the shown picture was dragged by `drag`, given in fractions of the shown
    // picture's width and height with y downwards (as the pointer moves): the picture follows the
    // pointer, whatever the flips and the rotation.
    static QPointF draggedCentre(QPointF centre, QPointF drag, const View& view);
};

} // namespace vistrel
