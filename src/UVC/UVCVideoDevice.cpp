/*
 * Opens a camera through libuvc, decodes its MJPEG frames and serves its controls. A start finds,
 * opens, negotiates and starts in that order, and a failure after the find closes what was opened.
 * libuvc then calls FrameSink on its own thread, which decodes and queues a delivery, and the
 * delivery calls the delegate on the callback queue. Two locks stay apart: deviceLock_ covers the
 * handles, delegateLock the delegate, and FrameSink takes only the second. Outside deviceLock_,
 * devh_ is set exactly while streaming_ is true, so a control needs to test only devh_.
 */
#include "UVC/UVCVideoDevice.h"
#include "Platform/Foundation/LogCategories.h"

#include "Platform/Codec/JpegDecoder.h"
#include "Platform/Media/HostClock.h"
#include "Platform/Media/PixelBufferPool.h"

#include <QtGlobal>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <span>

namespace vistrel {

namespace {

// sendParamRequest() puts a selector in the high byte of wValue, so this one goes out as 0x1300.
constexpr std::uint8_t kParamIdSelector = 0x13;
constexpr std::uint8_t kParamValueSelector = 0x14;
constexpr std::uint16_t kParamLength = 4;
// Decoded frames waiting on the callback queue at most; later ones are dropped until the
// client catches up, so a slow client cannot make memory grow.
constexpr std::size_t kFramesInFlight = 8;

} // namespace

// What libuvc's thread and the queued deliveries share with the device. The frame thread only
// reads `delegate` to skip work; the delivery reads it again under delegateLock, which
// setDelegate() and the destructor take, so a cleared delegate is never called afterwards.
struct UVCVideoDevice::FrameSink : std::enable_shared_from_this<FrameSink> {
    FrameSink(UVCVideoDevice* owner, UVCVideoDeviceDelegate* initialDelegate, std::shared_ptr<Queue> queue)
        : device(owner)
        , callbackQueue(std::move(queue))
        , delegate(initialDelegate)
    {
    }

    // userData is the raw pointer from sink_.get(); it stays valid because the device stops the
    // stream before it lets go of sink_.
    static void frameCallback(uvc_frame_t* frame, void* userData)
    {
        if (userData) {
            static_cast<FrameSink*>(userData)->streamCallback(frame);
        }
    }

    // stream_callback: on libuvc's streaming thread.
    void streamCallback(const uvc_frame_t* frame)
    {
        if (!delegate.load() || !callbackQueue || !frame || !frame->data) {
            return;
        }
        // Taken before decoding, so neither the decoding time nor the wait on the queue shifts the
        // stamp.
        const MediaTime timeStamp = HostClock::now();
        const std::span<const std::uint8_t> jpeg(static_cast<const std::uint8_t*>(frame->data), frame->data_bytes);
        JpegImageInfo info;
        if (decoder.readHeader(jpeg, info) != JpegStatus::Ok) {
            return;
        }
        // The pool lasts across frames and is remade when the size in the JPEG header changes, say
        // from 1280 x 720 to 1920 x 1080; the size asked for at the start plays no part.
        if (!pool || pool->attributes().width != info.width || pool->attributes().height != info.height) {
            pool = PixelBufferPool::create({ info.width, info.height });
        }
        if (!pool) {
            return;
        }
        auto draw = pool->createPixelBuffer({ kFramesInFlight });
        if (!draw.buffer
            || decoder.decodeBgra(jpeg, draw.buffer->baseAddress(), info.width, info.height, draw.buffer->bytesPerRow())
                != JpegStatus::Ok) {
            return;
        }
        // The block holds a shared reference, so a delivery still queued after the device is
        // destroyed finds a live sink with a null delegate.
        callbackQueue->async([sink = shared_from_this(), image = FilterImage::fromPixelBuffer(std::move(draw.buffer)),
                                 timeStamp] { sink->deliver(image, timeStamp); });
    }

    // On the callback queue.
    void deliver(const FilterImage& image, const MediaTime& timeStamp)
    {
        // Held through the call, so setDelegate() on another thread returns only once a running
        // delivery has ended.
        std::lock_guard lock(delegateLock);
        if (auto* client = delegate.load()) {
            client->uvcDeviceDidOutputImageTimeStamp(device, image, timeStamp);
        }
    }

    void setDelegate(UVCVideoDeviceDelegate* newDelegate)
    {
        std::lock_guard lock(delegateLock);
        delegate = newDelegate;
    }

    UVCVideoDevice* const device;
    const std::shared_ptr<Queue> callbackQueue;
    // Recursive so that a delegate may clear itself from inside its own call.
    std::recursive_mutex delegateLock;
    std::atomic<UVCVideoDeviceDelegate*> delegate; // written under delegateLock
    // Streaming thread only.
    JpegDecoder decoder;
    std::unique_ptr<PixelBufferPool> pool;
};

UVCVideoDevice::UVCVideoDevice(
    UVCVideoDeviceDelegate* delegate, std::shared_ptr<Queue> callbackQueue, UVCLibrary& library)
    : library_(library)
    , sink_(std::make_shared<FrameSink>(this, delegate, std::move(callbackQueue)))
{
}

UVCVideoDevice::~UVCVideoDevice()
{
    // Stopping first ends new frames; clearing the delegate then silences those already queued and
    // waits for one being delivered.
    stopStream();
    sink_->setDelegate(nullptr);
}

void UVCVideoDevice::setDelegate(UVCVideoDeviceDelegate* delegate)
{
    sink_->setDelegate(delegate);
}

bool UVCVideoDevice::streaming() const
{
    std::lock_guard lock(deviceLock_);
    return streaming_;
}

void UVCVideoDevice::startStream()
{
    // The rate is rounded to whole frames: an interval of 0.0333667 s gives 29.97, so fps is 30.
    // It stays 0 for an invalid, zero, negative or infinite duration.
    std::uint32_t fps = 0;
    if (minFrameDuration_.isValid()) {
        const double seconds = minFrameDuration_.seconds();
        if (seconds > 0 && std::isfinite(seconds)) {
            fps = static_cast<std::uint32_t>(std::lround(1.0 / seconds));
        }
    }
    const UVCDimensions dimensions = format_ ? format_->dimensions() : UVCDimensions {};
    _startStreamWithDeviceIDWidthHeightFps(
        deviceID_, static_cast<std::uint32_t>(dimensions.width), static_cast<std::uint32_t>(dimensions.height), fps);
}

void UVCVideoDevice::_startStreamWithDeviceIDWidthHeightFps(
    std::uint32_t deviceID, std::uint32_t width, std::uint32_t height, std::uint32_t fps)
{
    std::lock_guard lock(deviceLock_);
    // A second start keeps the running stream, even when it asks for another camera or size.
    if (streaming_) {
        qCInfo(lcUvc, "already running");
        return;
    }
    std::printf("UVC initialized\n");
    std::fflush(stdout);
    if (const auto result = library_.ensureContext(); result != UVC_SUCCESS) {
        library_.perror(result, "uvc_init");
        return;
    }
    if (const auto result = findUVCDevice(library_, deviceID, dev_); result != UVC_SUCCESS) {
        library_.perror(result, "uvc_find_device");
        return;
    }
    if (const auto result = openUVCDevice(library_, dev_.get(), devh_); result != UVC_SUCCESS) {
        library_.perror(result, "uvc_open");
        // The Locked form is needed because deviceLock_ is already held and one thread must not
        // lock a std::mutex twice.
        stopStreamLocked();
        return;
    }
    // Unread descriptors do not end the start: the stream goes on, and only sendParamRequest()
    // refuses for want of a unit id.
    if (const auto descriptors = library_.descriptors(devh_.get())) {
        controlInterfaceNumber_ = descriptors->controlInterfaceNumber;
        if (!descriptors->extensionUnitIds.empty()) {
            extensionUnitId_ = descriptors->extensionUnitIds.front();
        }
    }
    if (const auto result = library_.getStreamCtrlFormatSize(devh_.get(), &ctrl_, UVC_FRAME_FORMAT_MJPEG,
            static_cast<int>(width), static_cast<int>(height), static_cast<int>(fps));
        result != UVC_SUCCESS) {
        library_.perror(result, "get_stream");
        stopStreamLocked();
        return;
    }
    if (const auto result = library_.startStreaming(devh_.get(), &ctrl_, &FrameSink::frameCallback, sink_.get(), 0);
        result != UVC_SUCCESS) {
        library_.perror(result, "start_streaming");
        stopStreamLocked();
        return;
    }
    qCInfo(lcUvc, "start stream");
    // Set last, so that after a failed step stopStreamLocked() skips stopStreaming() and only
    // closes.
    streaming_ = true;
}

void UVCVideoDevice::stopStream()
{
    std::lock_guard lock(deviceLock_);
    stopStreamLocked();
}

void UVCVideoDevice::stopStreamLocked()
{
    if (streaming_) {
        // Waits for libuvc's callbacks to end while deviceLock_ is held, so FrameSink must not
        // take that lock on the streaming thread, or both would wait forever.
        library_.stopStreaming(devh_.get());
        streaming_ = false;
        qCInfo(lcUvc, "stop stream");
    }
    devh_.reset();
    dev_.reset();
    extensionUnitId_.reset();
    controlInterfaceNumber_ = 0;
    ctrl_ = {};
}

void UVCVideoDevice::setFocusAuto(bool on)
{
    std::lock_guard lock(deviceLock_);
    if (!devh_) {
        return;
    }
    qCInfo(lcUvc, "uvc_set_focus_auto %d", on ? 1 : 0);
    library_.setFocusAuto(devh_.get(), on ? 1 : 0);
}

bool UVCVideoDevice::setWhiteBalance(int kelvin)
{
    std::lock_guard lock(deviceLock_);
    return devh_ && library_.setWhiteBalanceTemperature(devh_.get(), static_cast<std::uint16_t>(kelvin)) == UVC_SUCCESS;
}

// The request goes through as libuvc's request code, so one method reads the current value or a
// limit. A result of 0 also means no device or a failed read.
int UVCVideoDevice::getWhiteBalanceValue(std::uint8_t request)
{
    std::lock_guard lock(deviceLock_);
    std::uint16_t temperature = 0;
    if (!devh_
        || library_.getWhiteBalanceTemperature(devh_.get(), &temperature, static_cast<uvc_req_code>(request))
            != UVC_SUCCESS) {
        return 0;
    }
    return temperature;
}

bool UVCVideoDevice::setAutoWhiteBalance(bool on)
{
    std::lock_guard lock(deviceLock_);
    if (!devh_) {
        return on;
    }
    // True needs both a successful call and `on`, so switching off returns false even when the
    // camera accepted it.
    return library_.setWhiteBalanceTemperatureAuto(devh_.get(), on ? 1 : 0) == UVC_SUCCESS && on;
}

// 0 stands for off, for no open device and for a failed read alike.
int UVCVideoDevice::getAutoWhiteBalance()
{
    std::lock_guard lock(deviceLock_);
    std::uint8_t state = 0;
    if (!devh_ || library_.getWhiteBalanceTemperatureAuto(devh_.get(), &state, UVC_GET_CUR) != UVC_SUCCESS) {
        return 0;
    }
    return state != 0 ? 1 : 0;
}

void UVCVideoDevice::setPowerLineFrequency(int frequency)
{
    std::lock_guard lock(deviceLock_);
    if (!devh_) {
        return;
    }
    qCInfo(lcUvc, "uvc_set_power_line_frequency %d", frequency);
    library_.setPowerLineFrequency(devh_.get(), static_cast<std::uint8_t>(frequency));
}

bool UVCVideoDevice::sendParamRequest(
    std::uint8_t requestType, std::uint8_t bRequest, std::uint8_t selector, std::uint8_t* data)
{
    std::lock_guard lock(deviceLock_);
    if (!devh_ || !extensionUnitId_) {
        return false;
    }
    UsbControlRequest request;
    request.bmRequestType = requestType;
    request.bRequest = bRequest;
    request.wValue = static_cast<std::uint16_t>(selector << 8);
    // Unit id in the high byte, interface number in the low one: unit 3 on interface 0 gives
    // 0x0300.
    request.wIndex = static_cast<std::uint16_t>((*extensionUnitId_ << 8) | controlInterfaceNumber_);
    request.wLength = kParamLength;
    request.data = data;
    // A short transfer and a negative libusb error both compare unequal, so both give false.
    return library_.controlTransfer(devh_.get(), request) == kParamLength;
}

bool UVCVideoDevice::_setParamID(std::uint32_t paramId)
{
    std::uint8_t data[kParamLength];
    // 0x12345678 goes out as the bytes 78 56 34 12.
    usbWriteLittleEndian(paramId, data, kParamLength);
    return sendParamRequest(UsbControlRequest::kRequestTypeSet, UsbControlRequest::kSetCur, kParamIdSelector, data);
}

// A failed request also gives 0, the same as a parameter that holds 0.
std::uint32_t UVCVideoDevice::_getParamID()
{
    std::uint8_t data[kParamLength] = {};
    return sendParamRequest(UsbControlRequest::kRequestTypeGet, UsbControlRequest::kGetCur, kParamIdSelector, data)
        ? usbReadLittleEndian(data, kParamLength)
        : 0;
}

bool UVCVideoDevice::_setParamValue(std::uint32_t value)
{
    std::uint8_t data[kParamLength];
    usbWriteLittleEndian(value, data, kParamLength);
    return sendParamRequest(UsbControlRequest::kRequestTypeSet, UsbControlRequest::kSetCur, kParamValueSelector, data);
}

std::uint32_t UVCVideoDevice::_getParamValue()
{
    std::uint8_t data[kParamLength] = {};
    return sendParamRequest(UsbControlRequest::kRequestTypeGet, UsbControlRequest::kGetCur, kParamValueSelector, data)
        ? usbReadLittleEndian(data, kParamLength)
        : 0;
}

} // namespace vistrel
