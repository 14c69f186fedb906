#include "UVC/LibuvcLibrary.h"
#include "UVC/UVCBuildVideoFormats.h"
#include "UVC/UVCVideoDevice.h"

#include "Platform/Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// No machine has a camera with vendor and product 0xFFFF; whether or not this one has a USB bus
// at all, the real library must report the camera absent and hold nothing.
constexpr std::uint32_t kAbsentCamera = 0xFFFFFFFF;

TEST(LibuvcLibraryTest, AnAbsentCameraHasNoFormatsAndDoesNotStream)
{
    auto& library = LibuvcLibrary::shared();
    EXPECT_FALSE(UVCBuildVideoFormats(kAbsentCamera, library));

    UVCVideoDevice device(nullptr, DispatchQueue::create("uvc.test"), library);
    device.setDeviceID(kAbsentCamera);
    device.startStream();
    EXPECT_FALSE(device.streaming());
    EXPECT_EQ(device.getWhiteBalance(), 0);
    EXPECT_FALSE(device.setLedLamp(1));

    library.exitContext();
    EXPECT_FALSE(UVCBuildVideoFormats(kAbsentCamera, library)) << "a new context after the exit";
    library.exitContext();
}

} // namespace
} // namespace vistrel
