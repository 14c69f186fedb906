#pragma once

#include "Core/CameraControl.h"

#include <vector>

namespace vistrel::test {

// A camera that keeps the state the modes see: running, recording, zoom steps, pans, pending
// snapshots and the preview callback, and an interval-shooting window that may refuse to close.
class FakeCameraControl final : public CameraControl {
public:
    bool running = false;
    bool isSetUp = false;
    bool isRecording = false;
    bool intervalWindowRefusesClose = false;
    int snapRequests = 0;
    std::vector<int> zoomSteps;
    std::vector<QPointF> pans;
    PreviewImageCallback previewImageCallback;

    void setupCapture() override
    {
        isSetUp = true;
        running = true;
    }
    void stopPreview() override
    {
        isRecording = false;
        running = false;
    }
    void teardownCapture() override { isSetUp = false; }
    bool recording() const override { return isRecording; }
    void setAppZoomStep(int step) override { zoomSteps.push_back(step); }
    void panZoomedPicture(QPointF drag) override { pans.push_back(drag); }
    void requestSnapImage() override { ++snapRequests; }
    void setPreviewImageCallback(PreviewImageCallback callback) override { previewImageCallback = std::move(callback); }
    // A live frame as the camera controller passes it on: through the callback, if any.
    FilterImage showFrame(const FilterImage& frame) const
    {
        return previewImageCallback ? previewImageCallback(frame) : frame;
    }
    bool closeIntervalTimer() override { return !intervalWindowRefusesClose; }
};

} // namespace vistrel::test
