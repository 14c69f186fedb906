/*
 * Forwards camera calls to libuvc and libusb while counting what callers still hold, so that the
 * one shared context ends only after the last device or handle has come back. The calls build on
 * each other: ensureContext(), findDevice() and open() first, then the descriptor, control and
 * streaming calls, and at the end close() and unrefDevice(). A successful findDevice() or open()
 * adds one to the count, and the matching close() or unrefDevice() takes it off through release().
 * The lock covers the context, the count and the pending flag, not the calls made on an open
 * handle.
 */
#include "UVC/LibuvcLibrary.h"

#include <libusb-1.0/libusb.h>

namespace vistrel {

namespace {

constexpr std::uint8_t kVideoClass = 14;

std::vector<std::uint8_t> classSpecificBytes(const libusb_interface_descriptor& setting)
{
    // Some cameras put the class-specific descriptors after the endpoint instead.
    if (setting.extra_length == 0 && setting.bNumEndpoints > 0) {
        // Only the first endpoint is looked at; when it has no extra bytes either, the result is
        // empty.
        const auto& endpoint = setting.endpoint[0];
        return { endpoint.extra, endpoint.extra + endpoint.extra_length };
    }
    return { setting.extra, setting.extra + setting.extra_length };
}

} // namespace

LibuvcLibrary& LibuvcLibrary::shared()
{
    static LibuvcLibrary library;
    return library;
}

uvc_error_t LibuvcLibrary::ensureContext()
{
    std::lock_guard lock(contextLock_);
    // A new user cancels an exit that is still waiting, so a context kept alive by held devices is
    // reused instead of ending at the next release().
    exitPending_ = false;
    return context_ ? UVC_SUCCESS : uvc_init(&context_, nullptr);
}

void LibuvcLibrary::exitContext()
{
    std::lock_guard lock(contextLock_);
    if (!context_) {
        return;
    }
    // With one device and its handle out, held_ is 2 and the exit is only noted; close() brings it
    // to 1, unrefDevice() to 0, and that last release() ends the context.
    if (held_ > 0) {
        exitPending_ = true;
        return;
    }
    uvc_exit(context_);
    context_ = nullptr;
}

void LibuvcLibrary::release()
{
    std::lock_guard lock(contextLock_);
    if (--held_ == 0 && exitPending_) {
        uvc_exit(context_);
        context_ = nullptr;
        exitPending_ = false;
    }
}

uvc_error_t LibuvcLibrary::findDevice(int vendorId, int productId, uvc_device_t** device)
{
    std::lock_guard lock(contextLock_);
    // Before ensureContext() or after the exit there is nothing to search, and device is not
    // written.
    if (!context_) {
        return UVC_ERROR_INVALID_PARAM;
    }
    const auto result = uvc_find_device(context_, device, vendorId, productId, nullptr);
    if (result == UVC_SUCCESS) {
        ++held_;
    }
    return result;
}

uvc_error_t LibuvcLibrary::open(uvc_device_t* device, uvc_device_handle_t** handle)
{
    std::lock_guard lock(contextLock_);
    // Unlike findDevice() this needs no context check: the device passed in is itself counted,
    // which keeps the context alive.
    const auto result = uvc_open(device, handle);
    if (result == UVC_SUCCESS) {
        ++held_;
    }
    return result;
}

void LibuvcLibrary::close(uvc_device_handle_t* handle)
{
    // The handle is closed before it is counted back, since release() may end the context it
    // belongs to. The lock is not held here because release() takes it and the mutex is not
    // recursive.
    uvc_close(handle);
    release();
}

void LibuvcLibrary::unrefDevice(uvc_device_t* device)
{
    uvc_unref_device(device);
    release();
}

std::optional<UVCDeviceDescriptors> LibuvcLibrary::descriptors(uvc_device_handle_t* handle)
{
    libusb_device_handle* usbHandle = uvc_get_libusb_handle(handle);
    libusb_config_descriptor* config = nullptr;
    // On either failure no configuration was handed out, so there is nothing to free.
    if (!usbHandle || libusb_get_active_config_descriptor(libusb_get_device(usbHandle), &config) != LIBUSB_SUCCESS) {
        return std::nullopt;
    }
    std::vector<UVCInterfaceBytes> interfaces;
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        if (config->interface[i].num_altsetting < 1) {
            continue;
        }
        // Only the first alternate setting is read; a streaming interface carries its format and
        // frame descriptors there.
        const auto& setting = config->interface[i].altsetting[0];
        if (setting.bInterfaceClass == kVideoClass) {
            interfaces.push_back({ setting.bInterfaceNumber, setting.bInterfaceSubClass, classSpecificBytes(setting) });
        }
    }
    // classSpecificBytes() has copied the bytes, so the configuration can be freed before they are
    // parsed.
    libusb_free_config_descriptor(config);
    return UVCParseDescriptors(interfaces);
}

uvc_error_t LibuvcLibrary::getStreamCtrlFormatSize(
    uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl, uvc_frame_format format, int width, int height, int fps)
{
    return uvc_get_stream_ctrl_format_size(handle, ctrl, format, width, height, fps);
}

uvc_error_t LibuvcLibrary::startStreaming(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl,
    uvc_frame_callback_t* callback, void* userData, std::uint8_t flags)
{
    // libuvc runs the callback on a thread of its own, so userData must stay valid until
    // stopStreaming() returns.
    return uvc_start_streaming(handle, ctrl, callback, userData, flags);
}

void LibuvcLibrary::stopStreaming(uvc_device_handle_t* handle)
{
    uvc_stop_streaming(handle);
}

void LibuvcLibrary::perror(uvc_error_t error, const char* step)
{
    uvc_perror(error, step);
}

// libuvc's control calls address the camera terminal and the processing unit without checking
// that the camera has them; a camera without one would crash it.
uvc_error_t LibuvcLibrary::setFocusAuto(uvc_device_handle_t* handle, std::uint8_t state)
{
    return uvc_get_camera_terminal(handle) ? uvc_set_focus_auto(handle, state) : UVC_ERROR_NOT_SUPPORTED;
}

uvc_error_t LibuvcLibrary::setWhiteBalanceTemperature(uvc_device_handle_t* handle, std::uint16_t temperature)
{
    // uvc_get_processing_units() gives the head of a list, null when the camera has none; the
    // request is then refused without any USB traffic.
    return uvc_get_processing_units(handle) ? uvc_set_white_balance_temperature(handle, temperature)
                                            : UVC_ERROR_NOT_SUPPORTED;
}

uvc_error_t LibuvcLibrary::getWhiteBalanceTemperature(
    uvc_device_handle_t* handle, std::uint16_t* temperature, uvc_req_code request)
{
    // The request code picks the current, minimum or maximum value; without a processing unit
    // temperature is not written.
    return uvc_get_processing_units(handle) ? uvc_get_white_balance_temperature(handle, temperature, request)
                                            : UVC_ERROR_NOT_SUPPORTED;
}

uvc_error_t LibuvcLibrary::setWhiteBalanceTemperatureAuto(uvc_device_handle_t* handle, std::uint8_t state)
{
    return uvc_get_processing_units(handle) ? uvc_set_white_balance_temperature_auto(handle, state)
                                            : UVC_ERROR_NOT_SUPPORTED;
}

uvc_error_t LibuvcLibrary::getWhiteBalanceTemperatureAuto(
    uvc_device_handle_t* handle, std::uint8_t* state, uvc_req_code request)
{
    return uvc_get_processing_units(handle) ? uvc_get_white_balance_temperature_auto(handle, state, request)
                                            : UVC_ERROR_NOT_SUPPORTED;
}

uvc_error_t LibuvcLibrary::setPowerLineFrequency(uvc_device_handle_t* handle, std::uint8_t frequency)
{
    return uvc_get_processing_units(handle) ? uvc_set_power_line_frequency(handle, frequency) : UVC_ERROR_NOT_SUPPORTED;
}

int LibuvcLibrary::controlTransfer(uvc_device_handle_t* handle, UsbControlRequest& request)
{
    libusb_device_handle* usbHandle = uvc_get_libusb_handle(handle);
    if (!usbHandle) {
        return LIBUSB_ERROR_NO_DEVICE;
    }
    // Gives the number of bytes transferred or a negative libusb error. A timeout of 0 means no
    // limit, so the call blocks until the transfer completes or fails.
    return libusb_control_transfer(usbHandle, request.bmRequestType, request.bRequest, request.wValue, request.wIndex,
        request.data, request.wLength, 0);
}

} // namespace vistrel
