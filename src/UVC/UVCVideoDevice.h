#pragma once

#include "Platform/Dispatch/Queue.h"
#include "Platform/Media/MediaTime.h"
#include "UVC/CameraControls.h"
#include "UVC/LibuvcLibrary.h"
#include "UVC/UVCHandles.h"
#include "UVC/UVCVideoDeviceDelegate.h"
#include "UVC/UVCVideoFormat.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace vistrel {

// A UVC camera opened directly through libuvc: streams MJPEG, decodes every frame into a filter
// image on libuvc's streaming thread (time-stamped on arrival) and hands it to the delegate on
// the callback queue; takes the camera controls.
//
// Threads: start and stop run on the capture pipeline's session queue, the controls on the main
// thread, frames on libuvc's thread. deviceLock_ guards the handles and `streaming`, so a
// control never meets a handle being closed. Frames arrive in order on the callback queue.
class UVCVideoDevice final : public CameraControls {
public:
    // initWithDelegate:callbackQuque: — the delegate is not owned; the owner clears it (or
    // destroys the device) before it goes.
    UVCVideoDevice(UVCVideoDeviceDelegate* delegate, std::shared_ptr<Queue> callbackQueue,
        UVCLibrary& library = LibuvcLibrary::shared());
    // Stops the stream and closes the device; no delegate call starts afterwards.
    ~UVCVideoDevice() override;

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
    void _startStreamWithDeviceIDWidthHeightFps(
        std::uint32_t deviceID, std::uint32_t width, std::uint32_t height, std::uint32_t fps);
    // Always ends closed.
    void stopStream();

    // CameraControls through libuvc's standard controls: nothing happens (0 / false) while no
    // device is open.
    void setFocusAuto(bool on) override;
    void setPowerLineFrequency(int frequency) override;
    bool setWhiteBalance(int kelvin) override;
    // True when switched on; without a device, the value asked for.
    bool setAutoWhiteBalance(bool on) override;
    int getAutoWhiteBalance() override;
    // The vendor parameters on the camera's first extension unit; a camera without one gets no
    // request.
    std::uint32_t _getParamID();
    bool _setParamID(std::uint32_t paramId) override;
    bool _setParamValue(std::uint32_t value) override;
    std::uint32_t _getParamValue() override;

private:
    struct FrameSink;

    void stopStreamLocked();
    int getWhiteBalanceValue(std::uint8_t request) override;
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
    // The handle goes before the device reference it was opened from.
    UVCDeviceRef dev_; // guarded by deviceLock_
    UVCDeviceHandle devh_; // guarded by deviceLock_
    uvc_stream_ctrl_t ctrl_ {}; // guarded by deviceLock_
    // The first extension unit of the open camera and its control interface number.
    std::optional<std::uint8_t> extensionUnitId_; // guarded by deviceLock_
    std::uint8_t controlInterfaceNumber_ = 0; // guarded by deviceLock_
    bool streaming_ = false; // guarded by deviceLock_
};

} // namespace vistrel
