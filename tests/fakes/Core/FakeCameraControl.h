#pragma once

#include "Core/CameraControl.h"

#include <vector>

namespace vistrel::test {

// A camera that keeps the state the modes see: running, recording, zoom steps, pans and pending
// snapshots, and an interval-shooting window that may refuse to close.
class FakeCameraControl final : public CameraControl {
public:
    bool running = false;
    bool isSetUp = false;
    bool isRecording = false;
    bool intervalWindowRefusesClose = false;
    int snapRequests = 0;
    std::vector<int> zoomSteps;
    std::vector<QPointF> pans;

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
    bool closeIntervalTimer() override { return !intervalWindowRefusesClose; }
};

} // namespace vistrel::test
