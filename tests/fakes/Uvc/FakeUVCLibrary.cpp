/*
 * Imitates libuvc in memory for cameras described by a test. Control flows from ensureContext()
 * through findDevice() and open() to startStreaming(), which launches a thread that feeds the
 * camera's frames to the callback. The opaque pointers given out are addresses of Device and
 * Handle objects owned by the two maps, and the map sizes tell what is still held. One mutex
 * guards the shared state, but it is released while frames are delivered and while a thread is
 * joined. Calls are logged before they are checked, so failed attempts appear too.
 */
#include "fakes/Uvc/FakeUVCLibrary.h"

#include <chrono>
#include <cstdio>
#include <libusb-1.0/libusb.h>

namespace vistrel::test {

namespace {

// The high half is the vendor and the low half the product: 0x12345678 gives "1234:5678".
std::string hexId(std::uint32_t deviceID)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04x:%04x", deviceID >> 16, deviceID & 0xFFFF);
    return text;
}

} // namespace

FakeUVCLibrary::FakeUVCLibrary() = default;

// Handles left open may still own a thread, and destroying a joinable std::thread ends the
// process.
FakeUVCLibrary::~FakeUVCLibrary()
{
    std::unique_lock lock(lock_);
    for (auto& [raw, handle] : handles_) {
        stopStreamingLocked(lock, raw);
    }
}

void FakeUVCLibrary::addCamera(Camera camera)
{
    std::lock_guard lock(lock_);
    // Adding the same id again replaces the camera. A stream already running keeps its own copy of
    // the frames.
    cameras_[camera.deviceID] = std::move(camera);
}

// Only one step can fail at a time; a later call replaces the earlier one, and Step::None clears
// it.
void FakeUVCLibrary::failAt(Step step, uvc_error_t error)
{
    std::lock_guard lock(lock_);
    failingStep_ = step;
    failingError_ = error;
}

void FakeUVCLibrary::failControlTransfersFrom(std::size_t index)
{
    std::lock_guard lock(lock_);
    failTransfersFrom_ = index;
}

std::vector<std::string> FakeUVCLibrary::calls() const
{
    std::lock_guard lock(lock_);
    return calls_;
}

std::vector<std::string> FakeUVCLibrary::perrors() const
{
    std::lock_guard lock(lock_);
    return perrors_;
}

std::vector<std::vector<std::uint8_t>> FakeUVCLibrary::transfers() const
{
    std::lock_guard lock(lock_);
    return transfers_;
}

FakeUVCLibrary::StreamRequest FakeUVCLibrary::lastStreamRequest() const
{
    std::lock_guard lock(lock_);
    return lastStreamRequest_;
}

FakeUVCLibrary::Camera FakeUVCLibrary::camera(std::uint32_t deviceID) const
{
    std::lock_guard lock(lock_);
    // Returns a snapshot, and throws std::out_of_range for an id that was never added.
    return cameras_.at(deviceID);
}

int FakeUVCLibrary::heldDevices() const
{
    std::lock_guard lock(lock_);
    return static_cast<int>(devices_.size());
}

int FakeUVCLibrary::openHandles() const
{
    std::lock_guard lock(lock_);
    return static_cast<int>(handles_.size());
}

bool FakeUVCLibrary::contextExists() const
{
    std::lock_guard lock(lock_);
    return context_;
}

// Looping streams are not counted, so this returns at once if they are the only ones running.
void FakeUVCLibrary::waitUntilFramesDelivered()
{
    std::unique_lock lock(lock_);
    framesDelivered_.wait(lock, [this] { return streamsRunning_ == 0; });
}

void FakeUVCLibrary::record(std::string call)
{
    calls_.push_back(std::move(call));
}

uvc_error_t FakeUVCLibrary::failureAt(Step step) const
{
    // UVC_SUCCESS is zero, which lets callers test the result directly in an if.
    return failingStep_ == step ? failingError_ : UVC_SUCCESS;
}

// Compares the address without dereferencing it, so a closed or foreign handle just gives null.
FakeUVCLibrary::Handle* FakeUVCLibrary::handleFor(uvc_device_handle_t* handle)
{
    const auto found = handles_.find(reinterpret_cast<Handle*>(handle));
    return found != handles_.end() ? found->first : nullptr;
}

FakeUVCLibrary::Camera* FakeUVCLibrary::cameraFor(uvc_device_handle_t* handle)
{
    Handle* open = handleFor(handle);
    // The lookup cannot throw: a handle comes from a device that findDevice() matched to a camera,
    // and cameras are never removed.
    return open ? &cameras_.at(open->deviceID) : nullptr;
}

uvc_error_t FakeUVCLibrary::ensureContext()
{
    std::lock_guard lock(lock_);
    // Tested before context_, so a scripted failure applies even when the context already exists.
    if (const auto error = failureAt(Step::Init)) {
        return error;
    }
    if (!context_) {
        record("uvc_init");
        context_ = true;
    }
    return UVC_SUCCESS;
}

void FakeUVCLibrary::exitContext()
{
    std::lock_guard lock(lock_);
    if (context_) {
        record("uvc_exit");
        context_ = false;
    }
}

uvc_error_t FakeUVCLibrary::findDevice(int vendorId, int productId, uvc_device_t** device)
{
    std::lock_guard lock(lock_);
    const auto deviceID = static_cast<std::uint32_t>(vendorId << 16 | productId);
    record("uvc_find_device " + hexId(deviceID));
    if (!context_) {
        return UVC_ERROR_INVALID_PARAM;
    }
    if (const auto error = failureAt(Step::FindDevice)) {
        return error;
    }
    if (!cameras_.contains(deviceID)) {
        return UVC_ERROR_NO_DEVICE;
    }
    // Every successful find makes a new Device, even for the same camera, so each reference needs
    // its own unrefDevice().
    auto owned = std::make_unique<Device>(Device { deviceID });
    *device = reinterpret_cast<uvc_device_t*>(owned.get());
    // std::move is only a cast here; the pointer is taken over inside emplace, after get() has
    // been read.
    devices_.emplace(owned.get(), std::move(owned));
    return UVC_SUCCESS;
}

uvc_error_t FakeUVCLibrary::open(uvc_device_t* device, uvc_device_handle_t** handle)
{
    std::lock_guard lock(lock_);
    record("uvc_open");
    const auto found = devices_.find(reinterpret_cast<Device*>(device));
    if (found == devices_.end()) {
        return UVC_ERROR_INVALID_DEVICE;
    }
    if (const auto error = failureAt(Step::Open)) {
        return error;
    }
    auto owned = std::make_unique<Handle>();
    // The id is copied, so the device may be released while the handle stays open.
    owned->deviceID = found->second->deviceID;
    *handle = reinterpret_cast<uvc_device_handle_t*>(owned.get());
    handles_.emplace(owned.get(), std::move(owned));
    return UVC_SUCCESS;
}

void FakeUVCLibrary::close(uvc_device_handle_t* handle)
{
    std::unique_lock lock(lock_);
    record("uvc_close");
    Handle* open = handleFor(handle);
    if (!open) {
        // Misuse goes into the call log, where a test can find it through calls().
        record("fault: close of an unknown handle");
        return;
    }
    // libuvc stops a stream that is still running when its handle closes.
    stopStreamingLocked(lock, open);
    handles_.erase(open);
}

void FakeUVCLibrary::unrefDevice(uvc_device_t* device)
{
    std::lock_guard lock(lock_);
    record("uvc_unref_device");
    if (devices_.erase(reinterpret_cast<Device*>(device)) == 0) {
        record("fault: unref of an unknown device");
    }
}

std::optional<UVCDeviceDescriptors> FakeUVCLibrary::descriptors(uvc_device_handle_t* handle)
{
    std::lock_guard lock(lock_);
    Camera* camera = cameraFor(handle);
    // Empty both for an unknown handle and for a camera without descriptors.
    return camera ? camera->descriptors : std::nullopt;
}

uvc_error_t FakeUVCLibrary::getStreamCtrlFormatSize(
    uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl, uvc_frame_format format, int width, int height, int fps)
{
    std::lock_guard lock(lock_);
    record("uvc_get_stream_ctrl_format_size");
    // Stored ahead of the checks so that a rejected request can be examined as well.
    lastStreamRequest_ = { format, width, height, fps };
    if (!handleFor(handle) || !ctrl) {
        return UVC_ERROR_INVALID_PARAM;
    }
    if (const auto error = failureAt(Step::GetStream)) {
        return error;
    }
    *ctrl = {};
    // The interval is in units of 100 ns, so 30 fps gives 333333. A zero or negative rate gives 0.
    ctrl->dwFrameInterval = fps > 0 ? static_cast<std::uint32_t>(10'000'000 / fps) : 0;
    return UVC_SUCCESS;
}

uvc_error_t FakeUVCLibrary::startStreaming(uvc_device_handle_t* handle, uvc_stream_ctrl_t* ctrl,
    uvc_frame_callback_t* callback, void* userData, std::uint8_t flags)
{
    std::lock_guard lock(lock_);
    record("uvc_start_streaming");
    Handle* open = handleFor(handle);
    if (!open || !ctrl || !callback || flags != 0) {
        return UVC_ERROR_INVALID_PARAM;
    }
    // A thread that has delivered its last frame is still joinable, so the handle stays busy until
    // stopStreaming() is called.
    if (open->streamThread.joinable()) {
        return UVC_ERROR_BUSY;
    }
    if (const auto error = failureAt(Step::StartStreaming)) {
        return error;
    }
    const Camera& camera = cameras_.at(open->deviceID);
    // Cleared before the thread starts; a flag left from an earlier stop would end the new stream
    // at once.
    open->stopRequested = false;
    if (!camera.loopFrames) {
        // Counted before the thread exists, so waitUntilFramesDelivered() cannot slip through
        // between the start and the first frame.
        ++streamsRunning_;
    }
    // The thread gets its own copy of the frames. It also uses the Handle, which is why close()
    // joins it before erasing the handle.
    open->streamThread
        = std::thread(&FakeUVCLibrary::stream, this, open, camera.frames, camera.loopFrames, callback, userData);
    return UVC_SUCCESS;
}

// Runs without the lock, so a callback can call back into the library. It must not stop its own
// stream, because the thread would then join itself.
void FakeUVCLibrary::stream(Handle* handle, std::vector<std::vector<std::uint8_t>> frames, bool loop,
    uvc_frame_callback_t* callback, void* userData)
{
    std::uint32_t sequence = 0;
    do {
        for (auto& bytes : frames) {
            if (handle->stopRequested) {
                break;
            }
            // The frame is valid only during the callback. Its data points into this thread's
            // copy, so bytes changed by a callback stay changed in the next round of a loop.
            uvc_frame_t frame {};
            frame.data = bytes.data();
            frame.data_bytes = bytes.size();
            frame.frame_format = UVC_FRAME_FORMAT_MJPEG;
            // Numbering continues across rounds: two looped frames arrive as 0, 1, 2, 3.
            frame.sequence = sequence++;
            frame.source = reinterpret_cast<uvc_device_handle_t*>(handle);
            callback(&frame, userData);
            if (loop) {
                // Paces the loop so that it does not flood the callback.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    } while (loop && !handle->stopRequested);
    // Reached as well when a stop cut the frames short, so waiters are released in that case too.
    if (!loop) {
        std::lock_guard lock(lock_);
        --streamsRunning_;
        framesDelivered_.notify_all();
    }
}

void FakeUVCLibrary::stopStreaming(uvc_device_handle_t* handle)
{
    std::unique_lock lock(lock_);
    record("uvc_stop_streaming");
    // An unknown handle is ignored here, with no fault entry.
    if (Handle* open = handleFor(handle)) {
        stopStreamingLocked(lock, open);
    }
}

// Expects the lock held and returns with it held, but gives it up during the join. Callers must
// not rely on state they read before the call staying unchanged.
void FakeUVCLibrary::stopStreamingLocked(std::unique_lock<std::mutex>& lock, Handle* handle)
{
    if (!handle->streamThread.joinable()) {
        return;
    }
    // Checked between frames, so a callback already running is allowed to finish.
    handle->stopRequested = true;
    // Moving the thread out leaves the handle without a joinable one, so a second stop arriving
    // during the join returns early.
    std::thread thread = std::move(handle->streamThread);
    // The streaming thread takes the lock when it finishes; libuvc too waits for its thread.
    lock.unlock();
    thread.join();
    lock.lock();
}

void FakeUVCLibrary::perror(uvc_error_t error, const char* step)
{
    std::lock_guard lock(lock_);
    // The code is written as a number: UVC_ERROR_PIPE at step "open" gives "open: -9".
    perrors_.push_back(std::string(step) + ": " + std::to_string(error));
}

uvc_error_t FakeUVCLibrary::setFocusAuto(uvc_device_handle_t* handle, std::uint8_t state)
{
    std::lock_guard lock(lock_);
    record("uvc_set_focus_auto " + std::to_string(state));
    Camera* camera = cameraFor(handle);
    // As in the other control setters, an unknown handle and controlsFail give the same error and
    // leave the camera's value unchanged.
    if (!camera || camera->controlsFail) {
        return UVC_ERROR_PIPE;
    }
    camera->focusAuto = state;
    return UVC_SUCCESS;
}

uvc_error_t FakeUVCLibrary::setWhiteBalanceTemperature(uvc_device_handle_t* handle, std::uint16_t temperature)
{
    std::lock_guard lock(lock_);
    record("uvc_set_white_balance_temperature " + std::to_string(temperature));
    Camera* camera = cameraFor(handle);
    if (!camera || camera->controlsFail) {
        return UVC_ERROR_PIPE;
    }
    // Stored as given, without clamping to the minimum and maximum and without touching the
    // automatic mode.
    camera->whiteBalance = temperature;
    return UVC_SUCCESS;
}

uvc_error_t FakeUVCLibrary::getWhiteBalanceTemperature(
    uvc_device_handle_t* handle, std::uint16_t* temperature, uvc_req_code request)
{
    std::lock_guard lock(lock_);
    // The request is logged in decimal, so UVC_GET_CUR (0x81) appears as 129.
    record("uvc_get_white_balance_temperature " + std::to_string(request));
    Camera* camera = cameraFor(handle);
    if (!camera || camera->controlsFail) {
        return UVC_ERROR_PIPE;
    }
    switch (request) {
    case UVC_GET_CUR:
        *temperature = camera->whiteBalance;
        return UVC_SUCCESS;
    case UVC_GET_MIN:
        *temperature = camera->whiteBalanceMin;
        return UVC_SUCCESS;
    case UVC_GET_MAX:
        *temperature = camera->whiteBalanceMax;
        return UVC_SUCCESS;
    // Other requests, such as one for the default, fail and leave the output unwritten.
    default:
        return UVC_ERROR_PIPE;
    }
}

uvc_error_t FakeUVCLibrary::setWhiteBalanceTemperatureAuto(uvc_device_handle_t* handle, std::uint8_t state)
{
    std::lock_guard lock(lock_);
    record("uvc_set_white_balance_temperature_auto " + std::to_string(state));
    Camera* camera = cameraFor(handle);
    if (!camera || camera->controlsFail) {
        return UVC_ERROR_PIPE;
    }
    camera->whiteBalanceAuto = state;
    return UVC_SUCCESS;
}

uvc_error_t FakeUVCLibrary::getWhiteBalanceTemperatureAuto(
    uvc_device_handle_t* handle, std::uint8_t* state, uvc_req_code request)
{
    std::lock_guard lock(lock_);
    record("uvc_get_white_balance_temperature_auto " + std::to_string(request));
    Camera* camera = cameraFor(handle);
    // Only the current value can be read; the automatic switch has no scripted range.
    if (!camera || camera->controlsFail || request != UVC_GET_CUR) {
        return UVC_ERROR_PIPE;
    }
    *state = camera->whiteBalanceAuto;
    return UVC_SUCCESS;
}

uvc_error_t FakeUVCLibrary::setPowerLineFrequency(uvc_device_handle_t* handle, std::uint8_t frequency)
{
    std::lock_guard lock(lock_);
    record("uvc_set_power_line_frequency " + std::to_string(frequency));
    Camera* camera = cameraFor(handle);
    if (!camera || camera->controlsFail) {
        return UVC_ERROR_PIPE;
    }
    // Any value is accepted, and camera() shows it afterwards.
    camera->powerLineFrequency = frequency;
    return UVC_SUCCESS;
}

int FakeUVCLibrary::controlTransfer(uvc_device_handle_t* handle, UsbControlRequest& request)
{
    std::lock_guard lock(lock_);
    UsbControlRequest setup = request;
    if (request.isGet()) {
        // Without this the log would include whatever the reply buffer held before the transfer.
        setup.data = nullptr;
    }
    transfers_.push_back(setup.bytes());
    Camera* camera = cameraFor(handle);
    if (!camera) {
        return LIBUSB_ERROR_NO_DEVICE;
    }
    // The transfer was logged above, so the size is its index plus one: a limit of 0 fails the
    // very first. Transfers on unknown handles count too.
    if (transfers_.size() > failTransfersFrom_) {
        return LIBUSB_ERROR_PIPE;
    }
    if (request.isGet()) {
        // Looked up by selector alone, so the unit and the kind of get make no difference. A
        // missing entry reads as zero.
        const auto answer = camera->extensionAnswers.find(request.selector());
        usbWriteLittleEndian(
            answer != camera->extensionAnswers.end() ? answer->second : 0, request.data, request.wLength);
    }
    // Success is the number of bytes moved, as libusb reports it, not zero. The data of a set is
    // kept only in the transfer log.
    return request.wLength;
}

} // namespace vistrel::test
