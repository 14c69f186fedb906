/*
 * Builds the list of virtual cameras once, in the constructor, from settings that can be read from
 * the environment. The list does not change afterwards, so start() has nothing to report to its
 * listener. A camera file that cannot be opened is left out silently; cameraFileProblem() opens it
 * again to get the reason.
 */
#include "Platform/Capture/Virtual/VirtualBackend.h"

#include "Platform/Capture/Virtual/DemoCamera.h"
#include "Platform/Capture/Virtual/FileCamera.h"

#include <cstdlib>
#include <cstring>

namespace vistrel {

VirtualBackend::Configuration VirtualBackend::Configuration::fromEnvironment()
{
    Configuration configuration;
    const char* demo = std::getenv("VISTREL_DEMO_CAMERA");
    // Only the exact text "1" switches this on; "true" or an empty value does not.
    configuration.demoCameraAlways = demo && std::strcmp(demo, "1") == 0;
    if (const char* file = std::getenv("VISTREL_CAMERA_FILE"))
        configuration.cameraFile = file;
    return configuration;
}

std::optional<std::string> VirtualBackend::Configuration::cameraFileProblem() const
{
    if (cameraFile.empty())
        return std::nullopt;
    std::string reason;
    if (FileCamera::create(cameraFile, &reason))
        return std::nullopt;
    return reason;
}

VirtualBackend::VirtualBackend(Configuration configuration)
{
    if (!configuration.cameraFile.empty()) {
        if (CaptureDeviceRef camera = FileCamera::create(configuration.cameraFile))
            devices_.push_back(std::move(camera));
    }
    devices_.push_back(std::make_shared<DemoCamera>(
        configuration.demoCameraAlways ? CaptureDevice::Listing::Always : CaptureDevice::Listing::WithoutOtherCameras));
}

void VirtualBackend::start(Listener&)
{
}

} // namespace vistrel
