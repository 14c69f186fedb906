#pragma once

#include "Platform/Dispatch/Queue.h"
#include "Platform/Media/MediaTime.h"
#include "UVC/LibuvcLibrary.h"
#include "UVC/UVCVideoDeviceDelegate.h"
#include "UVC/UVCVideoFormat.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// A UVC camera opened directly through libuvc: streams MJPEG, decodes every frame into a filter
// image on libuvc's streaming thread (time-stamped on arrival) and hands it to the delegate on
// the callback queue; forwards the camera controls.
//
// Threads: start and stop run on the capture pipeline's session queue, the controls on the main
// thread, frames on libuvc's thread. deviceLock_ guards the handles and `streaming`, so a
// control never meets a handle being closed. Frames arrive in order on the callback queue.
class UVCVideoDevice {
public:
    static constexpr std::uint32_t kParamLedLamp = 0x70000012;

    // initWithDelegate:callbackQuque: — the delegate is not owned; the owner clears it (or
    // destroys the device) before it goes.
    UVCVideoDevice(UVCVideoDeviceDelegate* delegate, std::shared_ptr<Queue> callbackQueue, UVCLibrary& library = LibuvcLibrary::shared());
    // Stops the stream and closes the device; no delegate call starts afterwards.
    ~UVCVideoDevice();

    UVCVideoDevice(const UVCVideoDevice&) = delete;
    UVCVideoDevice& operator=(const UVCVideoDevice&) = delete;

    void setDelegate(UVCVideoDeviceDelegate* delegate);

    std::uint32_t deviceID() const { return deviceID_; }
    void setDeviceID(std::uint32_t deviceID) { deviceID_ = deviceID; }
    const std::optional<UVCVideoFormat>& format() const { return format_; }
    void setFormat(std::optional<UVCVideoFormat> format) { format_ = std::move(format); }
    MediaTime minFrameDuration() const { return minFrameDuration_; }
    void setMinFrameDuration(const MediaTime& duration) { minFrameDuration_ = duration; }
    bool streaming() const;

    // Streams `format` at the rate of `minFrameDuration` from the camera `deviceID`.
    void startStream();
    void _startStreamWithDeviceIDWidthHeightFps(std::uint32_t deviceID, std::uint32_t width, std::uint32_t height, std::uint32_t fps);
    // Always ends closed.
    void stopStream();

    // Controls: nothing happens (0 / false) while no device is open.
    void setFocusAuto(bool on);
    bool setWhiteBalance(int kelvin);
    int getWhiteBalance();
    int getWhiteBalanceMin();
    int getWhiteBalanceMax();
    bool setAutoWhiteBalance(bool on);
    int getAutoWhiteBalance();
    // 0 off, 1 = 50 Hz, 2 = 60 Hz.
    void setPowerLineFrequency(int frequency);

    // Vendor parameters on the camera's first extension unit: id to selector 0x13, value to 0x14.
    bool _setParamID(std::uint32_t paramId);
    std::uint32_t _getParamID();
    bool _setParamValue(std::uint32_t value);
    std::uint32_t _getParamValue();
    bool setParamData(std::uint32_t paramId, std::uint32_t value);
    std::uint32_t getParam(std::uint32_t paramId);
    bool setLedLamp(int value);

private:
    struct FrameSink;

    void stopStreamLocked();
    int getWhiteBalanceValue(uvc_req_code request);
    // Sends one extension-unit request; true when all four bytes went across.
    bool sendParamRequest(std::uint8_t requestType, std::uint8_t bRequest, std::uint8_t selector, std::uint8_t* data);

    UVCLibrary& library_;
    // Shared with libuvc's thread and the blocks queued on the callback queue.
    const std::shared_ptr<FrameSink> sink_;

    // Set up by the owner before starting; read on the session queue.
    std::uint32_t deviceID_ = 0;
    std::optional<UVCVideoFormat> format_;
    MediaTime minFrameDuration_;

    mutable std::mutex deviceLock_;
    uvc_device_t* dev_ = nullptr; // guarded by deviceLock_
    uvc_device_handle_t* devh_ = nullptr; // guarded by deviceLock_
    uvc_stream_ctrl_t ctrl_ {}; // guarded by deviceLock_
    // The first extension unit of the open camera and its control interface number.
    std::optional<std::uint8_t> extensionUnitId_; // guarded by deviceLock_
    std::uint8_t controlInterfaceNumber_ = 0; // guarded by deviceLock_
    bool streaming_ = false; // guarded by deviceLock_
};

} // namespace vistrel
