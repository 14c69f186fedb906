#pragma once

#include "Platform/Image/FilterImage.h"

#include <QPointF>

#include <functional>

namespace vistrel {

// What the modes ask of the live camera controller. The camera controller implements it; with
// none installed the modes run without a camera. GUI thread only.
class CameraControl {
public:
    // Receives each live frame before it is shown and returns the picture to show.
    using PreviewImageCallback = std::function<FilterImage(const FilterImage&)>;

    virtual ~CameraControl() = default;

    // Opens the chosen camera and microphone and starts the preview.
    virtual void setupCapture() = 0;
    // Stops the preview, ending a running recording first.
    virtual void stopPreview() = 0;
    // Releases what setupCapture() opened.
    virtual void teardownCapture() = 0;
    virtual bool recording() const = 0;
    // 1 zooms in one step, 2 out.
    virtual void setAppZoomStep(int step) = 0;
    // Moves what a magnified live picture shows as if it was dragged by `drag`, in fractions of
    // the picture shown (x right, y down); nothing without a magnified live picture.
    virtual void panZoomedPicture(QPointF drag) = 0;
    // The next rendered frame is delivered as a still to the controller's imageGrabCompleted().
    virtual void requestSnapImage() = 0;
    // An empty callback shows the frames as they come.
    virtual void setPreviewImageCallback(PreviewImageCallback callback) = 0;
    // Closes the interval-shooting window as its close button would; true when it is no longer
    // visible afterwards (it may refuse while shooting).
    virtual bool closeIntervalTimer() = 0;
};

} // namespace vistrel
