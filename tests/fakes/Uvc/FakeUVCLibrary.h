#pragma once

#include "UVC/UVCLibrary.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vistrel::test {

// A libuvc with scripted cameras: their descriptors, MJPEG frames delivered on a streaming
// thread of its own (as libuvc's), control values, extension-unit answers, and a failure at any
// step. It keeps a log of the calls and counts the device references and handles still held,
// so tests can check that every path ends closed. Thread-safe like the real library.
class FakeUVCLibrary final : public UVCLibrary {
public:
    enum class Step { None, Init, FindDevice, Open, GetStream, StartStreaming };

    struct Camera {
        std::uint32_t deviceID = 0;
        std::optional<UVCDeviceDescriptors> descriptors;
        // Delivered in order once, or over and over with `loopFrames` until streaming stops.
        std::vector<std::vector<std::uint8_t>> frames;
        bool loopFrames = false;
        std::uint16_t whiteBalance = 4600;
        std::uint16_t whiteBalanceMin = 2800;
        std::uint16_t whiteBalanceMax = 6500;
        std::uint8_t whiteBalanceAuto = 0;
        std::uint8_t focusAuto = 0;
        std::uint8_t powerLineFrequency = 0;
        bool controlsFail = false;
        // GET_CUR answers of the extension unit by selector.
        std::map<std::uint8_t, std::uint32_t> extensionAnswers;
    };

    struct StreamRequest {
        uvc_frame_format format = UVC_FRAME_FORMAT_UNKNOWN;
        int width = 0;
        int height = 0;
        int fps = 0;
    };

    FakeUVCLibrary();
    ~FakeUVCLibrary() override;

    void addCamera(Camera camera);
    void failAt(Step step, uvc_error_t error = UVC_ERROR_IO);
    // The n-th control transfer (0-based) and every later one fail with LIBUSB_ERROR_PIPE.
    void failControlTransfersFrom(std::size_t index);

    std::vector<std::string> calls() const;
    // "step: error code" of every perror call.
    std::vector<std::string> perrors() const;
    std::vector<std::vector<std::uint8_t>> transfers() const;
    StreamRequest lastStreamRequest() const;
    Camera camera(std::uint32_t deviceID) const;
    int heldDevices() const;
    int openHandles() const;
    bool contextExists() const;
    // Blocks until the streaming thread has handed over every frame of a non-looping camera.
    void waitUntilFramesDelivered();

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
    struct Device {
        std::uint32_t deviceID;
    };
    struct Handle {
        std::uint32_t deviceID;
        std::thread streamThread;
        std::atomic<bool> stopRequested { false };
    };

    Handle* handleFor(uvc_device_handle_t* handle); // with lock_ held
    Camera* cameraFor(uvc_device_handle_t* handle); // with lock_ held
    uvc_error_t failureAt(Step step) const; // with lock_ held
    void record(std::string call); // with lock_ held
    void stream(Handle* handle, std::vector<std::vector<std::uint8_t>> frames, bool loop,
        uvc_frame_callback_t* callback, void* userData);
    void stopStreamingLocked(std::unique_lock<std::mutex>& lock, Handle* handle);

    mutable std::mutex lock_;
    std::condition_variable framesDelivered_;
    std::map<std::uint32_t, Camera> cameras_;
    std::map<Device*, std::unique_ptr<Device>> devices_;
    std::map<Handle*, std::unique_ptr<Handle>> handles_;
    Step failingStep_ = Step::None;
    uvc_error_t failingError_ = UVC_SUCCESS;
    std::size_t failTransfersFrom_ = SIZE_MAX;
    bool context_ = false;
    int streamsRunning_ = 0;
    std::vector<std::string> calls_;
    std::vector<std::string> perrors_;
    std::vector<std::vector<std::uint8_t>> transfers_;
    StreamRequest lastStreamRequest_;
};

} // namespace vistrel::test
