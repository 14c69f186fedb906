#pragma once

#include "Platform/Capture/CaptureBackend.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"

#include <mutex>

namespace vistrel::test {

// A camera or microphone that is listed but never streams.
class ListedCaptureDevice final : public CaptureDevice {
public:
    using CaptureDevice::CaptureDevice;
    std::unique_ptr<CaptureStream> openStream(CaptureStreamClient&, Error* error) override;
};

// A camera with Motion-JPEG formats of these sizes, each with these frame rates.
CaptureDeviceRef makeCamera(const std::string& name, const std::string& uniqueID,
    const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& framesPerSecond = { 30 });
// A microphone with 16-bit stereo PCM formats at these rates.
CaptureDeviceRef makeMicrophone(
    const std::string& name, const std::string& modelID, const std::vector<double>& sampleRates);

// Devices the test plugs and unplugs; the registry hears of every change.
class FakeCaptureBackend final : public CaptureBackend {
public:
    void start(Listener& listener) override;
    std::vector<CaptureDeviceRef> devices() const override;

    void setDevices(std::vector<CaptureDeviceRef> devices);

private:
    mutable std::mutex mutex_;
    Listener* listener_ = nullptr;
    std::vector<CaptureDeviceRef> devices_; // guarded by mutex_
};

// A device registry over one fake backend, which `backend` is set to.
std::unique_ptr<CaptureDeviceRegistry> makeFakeRegistry(FakeCaptureBackend*& backend);

} // namespace vistrel::test
