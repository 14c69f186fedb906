#include "Platform/Capture/Virtual/VirtualBackend.h"

#include "Platform/Capture/Virtual/DemoCamera.h"

#include <cstdlib>
#include <cstring>

namespace vistrel {

VirtualBackend::Configuration VirtualBackend::Configuration::fromEnvironment()
{
    Configuration configuration;
    const char* demo = std::getenv("VISTREL_DEMO_CAMERA");
    configuration.demoCameraAlways = demo && std::strcmp(demo, "1") == 0;
    return configuration;
}

VirtualBackend::VirtualBackend(Configuration configuration)
    : devices_ { std::make_shared<DemoCamera>(configuration.demoCameraAlways ? CaptureDevice::Listing::Always : CaptureDevice::Listing::WithoutOtherCameras) }
{
}

void VirtualBackend::start(Listener&)
{
}

} // namespace vistrel
