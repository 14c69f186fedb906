/*
 * Supplies capture devices and a backend that tests control, so device lists can change without
 * hardware. The helpers build descriptions of cameras and microphones that can be listed but not
 * streamed. A test gets a registry together with a pointer to its backend, then replaces the
 * device list through that pointer, and the registered listener is told.
 */
#include "fakes/Capture/FakeCaptureBackend.h"

namespace vistrel::test {

std::unique_ptr<CaptureStream> ListedCaptureDevice::openStream(CaptureStreamClient&, Error* error)
{
    // The error argument is optional; the null result alone already reports the failure.
    if (error)
        *error = Error { QStringLiteral("test"), -1, QStringLiteral("This device does not stream"), {}, {} };
    return nullptr;
}

CaptureDeviceRef makeCamera(const std::string& name, const std::string& uniqueID,
    const std::vector<std::pair<int, int>>& sizes, const std::vector<int>& framesPerSecond)
{
    CaptureDevice::Description description;
    description.mediaType = MediaType::Video;
    description.uniqueID = uniqueID;
    description.modelID = name;
    description.localizedName = name;
    // Each size becomes one format that carries all the rates. A rate is a range whose two ends
    // are equal, so 30 gives 1/30 to 1/30 and allows no other.
    for (const auto& [width, height] : sizes) {
        std::vector<FrameRateRange> ranges;
        for (int fps : framesPerSecond)
            ranges.push_back({ MediaTime::make(1, fps), MediaTime::make(1, fps) });
        description.formats.push_back(std::make_shared<const CaptureDeviceFormat>(
            FormatDescription::createVideo(MediaCode::kVideoCodecJPEG_OpenDML, width, height, "Motion JPEG"), ranges));
    }
    return std::make_shared<ListedCaptureDevice>(std::move(description));
}

CaptureDeviceRef makeMicrophone(
    const std::string& name, const std::string& modelID, const std::vector<double>& sampleRates)
{
    CaptureDevice::Description description;
    description.mediaType = MediaType::Audio;
    // The name doubles as the unique ID, so two microphones in one test need different names to be
    // told apart.
    description.uniqueID = name;
    description.modelID = modelID;
    description.localizedName = name;
    for (double rate : sampleRates) {
        const auto stream = AudioStreamBasicDescription::linearPCM(
            rate, 2, 16, AudioStreamBasicDescription::SampleFormat::SignedInteger);
        description.formats.push_back(std::make_shared<const CaptureDeviceFormat>(
            FormatDescription::createAudio(stream, AudioChannelLayout::forChannelCount(2)),
            std::vector<FrameRateRange> {}));
    }
    return std::make_shared<ListedCaptureDevice>(std::move(description));
}

void FakeCaptureBackend::start(Listener& listener)
{
    std::lock_guard lock(mutex_);
    listener_ = &listener;
}

std::vector<CaptureDeviceRef> FakeCaptureBackend::devices() const
{
    std::lock_guard lock(mutex_);
    return devices_;
}

std::unique_ptr<CaptureDeviceRegistry> makeFakeRegistry(FakeCaptureBackend*& backend)
{
    auto owned = std::make_unique<FakeCaptureBackend>();
    // The pointer is taken before ownership moves on. It does not own the backend and must not be
    // used once the registry is gone.
    backend = owned.get();
    std::vector<std::unique_ptr<CaptureBackend>> backends;
    backends.push_back(std::move(owned));
    return std::make_unique<CaptureDeviceRegistry>(std::move(backends));
}

void FakeCaptureBackend::setDevices(std::vector<CaptureDeviceRef> devices)
{
    Listener* listener;
    {
        std::lock_guard lock(mutex_);
        devices_ = std::move(devices);
        listener = listener_;
    }
    // The lock is released before the call, because a listener that asks for devices() in response
    // would take the same non-recursive mutex and deadlock. The new list is already stored by
    // then. Before start() there is no listener, and the list is just kept.
    if (listener)
        listener->backendDevicesChanged();
}

} // namespace vistrel::test
