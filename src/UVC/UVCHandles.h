#pragma once

#include "UVC/UVCLibrary.h"

#include <memory>

namespace vistrel {

// Owners of libuvc's device references and handles: each gives its handle back through the
// library seam it came from, so the fake library counts them like the real one.
struct UVCDeviceUnref {
    UVCLibrary* library = nullptr;
    void operator()(uvc_device_t* device) const { library->unrefDevice(device); }
};
using UVCDeviceRef = std::unique_ptr<uvc_device_t, UVCDeviceUnref>;

struct UVCHandleClose {
    UVCLibrary* library = nullptr;
    void operator()(uvc_device_handle_t* handle) const { library->close(handle); }
};
using UVCDeviceHandle = std::unique_ptr<uvc_device_handle_t, UVCHandleClose>;

// uvc_find_device and uvc_open into owners; on failure the owner stays empty.
uvc_error_t findUVCDevice(UVCLibrary& library, std::uint32_t deviceID, UVCDeviceRef& device);
uvc_error_t openUVCDevice(UVCLibrary& library, uvc_device_t* device, UVCDeviceHandle& handle);

} // namespace vistrel
