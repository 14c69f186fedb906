#pragma once

#include "Platform/Capture/CaptureDeviceInput.h"
#include "Platform/Capture/CaptureOutput.h"
#include "Platform/Capture/CaptureSessionNotification.h"
#include "Platform/Capture/ObserverList.h"
#include "Platform/Dispatch/DispatchQueue.h"

#include <memory>
#include <vector>

namespace vistrel {

// Runs device inputs into data outputs: at most one input and one output per media type; an
// input and an output of the same type are joined by a connection. startRunning() opens the
// devices' streams in their active formats and returns once they run. A stream that fails (the
// camera vanished) stops the whole session: RuntimeError with the error, then DidStopRunning.
// Notifications run on the session's own thread ("capturesession"). Thread-safe; configure it
// while it is stopped.
class CaptureSession {
public:
    CaptureSession();
    ~CaptureSession();

    CaptureSession(const CaptureSession&) = delete;
    CaptureSession& operator=(const CaptureSession&) = delete;

    bool canAddInput(const CaptureDeviceInputRef& input) const;
    void addInput(const CaptureDeviceInputRef& input);
    void removeInput(const CaptureDeviceInputRef& input);
    bool canAddOutput(const CaptureOutputRef& output) const;
    void addOutput(const CaptureOutputRef& output);
    void removeOutput(const CaptureOutputRef& output);
    std::vector<CaptureDeviceInputRef> inputs() const;
    std::vector<CaptureOutputRef> outputs() const;

    // Waits for the streams. A device that cannot stream posts RuntimeError and leaves the
    // session stopped.
    void startRunning();
    void stopRunning();
    bool isRunning() const;

    ObserverToken addObserver(ObserverList<CaptureSessionNotification>::Handler handler);

private:
    struct State;
    std::shared_ptr<State> state_;
    std::shared_ptr<DispatchQueue> queue_;
};

} // namespace vistrel
