#pragma once

#include "Platform/Usb/UsbControlRequest.h"
#include "UVC/UVCDescriptors.h"

#include <libuvc/libuvc.h>
#include <optional>

namespace vistrel {

// The libuvc calls the UVC path makes, one method per call, so that tests can run the real
// device code against a fake camera. Results are libuvc's error codes (UVC_SUCCESS = 0). The
// implementations are thread-safe: the session queue, the main thread and the frame thread
// call them at once.
class UVCLibrary {
public:
    virtual ~UVCLibrary() = default;

    // Makes the process's libuvc context when there is none yet.
    virtual uvc_error_t ensureContext() = 0;
    // Ends the context; the next ensureContext() makes a new one.
    virtual void exitContext() = 0;

    virtual uvc_error_t findDevice(int vendorId, int productId, uvc_device_t** device) = 0;
    virtual uvc_error_t open(uvc_device_t* device, uvc_device_handle_t** handle) = 0;
    virtual void close(uvc_device_handle_t* handle) = 0;
    virtual void unrefDevice(uvc_device_t* device) = 0;
    // The camera's video interface descriptors; null when they cannot be read.
    virtual std::optional<UVCDeviceDescriptors> descriptors(uvc_device_handle_t* handle) = 0;

    virtual uvc_error_t getStreamCtrlFormatSize(
        uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl, uvc_frame_format format, int width, int height, int fps)
        = 0;
    // `callback` runs on the library's own streaming thread until stopStreaming() returns.
    virtual uvc_error_t startStreaming(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl,
        uvc_frame_callback_t* callback, void* userData, std::uint8_t flags)
        = 0;
    virtual void stopStreaming(uvc_device_handle_t* handle) = 0;
    // Prints "step: error" to standard error.
    virtual void perror(uvc_error_t error, const char* step) = 0;

    // Standard controls on the camera terminal and processing unit.
    virtual uvc_error_t setFocusAuto(uvc_device_handle_t* handle, std::uint8_t state) = 0;
    virtual uvc_error_t setWhiteBalanceTemperature(uvc_device_handle_t* handle, std::uint16_t temperature) = 0;
    virtual uvc_error_t getWhiteBalanceTemperature(
        uvc_device_handle_t* handle, std::uint16_t* temperature, uvc_req_code request)
        = 0;
    virtual uvc_error_t setWhiteBalanceTemperatureAuto(uvc_device_handle_t* handle, std::uint8_t state) = 0;
    virtual uvc_error_t getWhiteBalanceTemperatureAuto(
        uvc_device_handle_t* handle, std::uint8_t* state, uvc_req_code request)
        = 0;
    virtual uvc_error_t setPowerLineFrequency(uvc_device_handle_t* handle, std::uint8_t frequency) = 0;

    // A libusb control transfer on the open device, without time-out: the bytes transferred,
    // or a negative libusb error.
    virtual int controlTransfer(uvc_device_handle_t* handle, UsbControlRequest& request) = 0;
};

} // namespace vistrel
