#pragma once

#include "UVC/UVCLibrary.h"

#include <mutex>

namespace vistrel {

// UVCLibrary on the real libuvc and libusb-1.0, with the one libuvc context of the process
// (made by its first user over libusb's default context, ended by exitContext() when the main
// window closes). uvc_exit frees every device and handle of the context, so while any is still
// held the exit waits for the last one to be given back.
class LibuvcLibrary final : public UVCLibrary {
public:
    static LibuvcLibrary& shared();

    uvc_error_t ensureContext() override;
    void exitContext() override;

    uvc_error_t findDevice(int vendorId, int productId, uvc_device_t** device) override;
    uvc_error_t open(uvc_device_t* device, uvc_device_handle_t** handle) override;
    void close(uvc_device_handle_t* handle) override;
    void unrefDevice(uvc_device_t* device) override;
    std::optional<UVCDeviceDescriptors> descriptors(uvc_device_handle_t* handle) override;

    uvc_error_t getStreamCtrlFormatSize(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl, uvc_frame_format format,
        int width, int height, int fps) override;
    uvc_error_t startStreaming(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl, uvc_frame_callback_t* callback,
        void* userData, std::uint8_t flags) override;
    void stopStreaming(uvc_device_handle_t* handle) override;
    void perror(uvc_error_t error, const char* step) override;

    uvc_error_t setFocusAuto(uvc_device_handle_t* handle, std::uint8_t state) override;
    uvc_error_t setWhiteBalanceTemperature(uvc_device_handle_t* handle, std::uint16_t temperature) override;
    uvc_error_t getWhiteBalanceTemperature(
        uvc_device_handle_t* handle, std::uint16_t* temperature, uvc_req_code request) override;
    uvc_error_t setWhiteBalanceTemperatureAuto(uvc_device_handle_t* handle, std::uint8_t state) override;
    uvc_error_t getWhiteBalanceTemperatureAuto(
        uvc_device_handle_t* handle, std::uint8_t* state, uvc_req_code request) override;
    uvc_error_t setPowerLineFrequency(uvc_device_handle_t* handle, std::uint8_t frequency) override;

    int controlTransfer(uvc_device_handle_t* handle, UsbControlRequest& request) override;

private:
    LibuvcLibrary() = default;

    // Gives one device or handle back, ending a context whose exit waited for it.
    void release();

    std::mutex contextLock_;
    uvc_context_t* context_ = nullptr; // guarded by contextLock_
    int held_ = 0; // devices and handles not yet given back; guarded by contextLock_
    bool exitPending_ = false; // guarded by contextLock_
};

} // namespace vistrel
