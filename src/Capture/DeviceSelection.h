#pragma once

#include "Capture/DeviceVideoFormat.h"
#include "Platform/Capture/CaptureDevice.h"
#include "Platform/Capture/FrameRateRange.h"
#include "Platform/Capture/ObserverToken.h"
#include "Platform/Media/MediaTime.h"
#include "UVC/UVCVideoFormat.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

class CaptureDeviceRegistry;
struct CaptureOptions;
class Timer;
class TimerFactory;

// What the device settings offer and which of it is chosen: the cameras and the offered
// microphones, how each camera is driven, the camera's format and frame rate and the
// microphone's format (chosen by the movie quality's preferences until others are picked). The
// choice lives in memory only; each start of the application chooses again. It follows the
// device registry, refreshing 0.5 s after the last of a burst of plug events. The device
// settings window shows it; everything runs on the GUI thread.
class DeviceSelection : public QObject {
    Q_OBJECT
    Q_PROPERTY(vistrel::CaptureDeviceRef selectedVideoDevice READ selectedVideoDevice WRITE setSelectedVideoDevice
            NOTIFY selectedVideoDeviceChanged)
public:
    static constexpr std::chrono::milliseconds kRefreshDelay { 500 };

    // The formats read from a UVC camera's descriptors; nothing when they cannot be read.
    using UVCFormatSource = std::function<std::optional<std::vector<UVCVideoFormat>>(std::uint32_t deviceID)>;

    // Lists the devices at once.
    DeviceSelection(
        CaptureDeviceRegistry& registry, TimerFactory& timers, UVCFormatSource uvcFormats, QObject* parent = nullptr);
    ~DeviceSelection() override;

    CaptureDeviceRef selectedVideoDevice() const { return selectedVideoDevice_; }
    const std::vector<CaptureDeviceRef>& videoDevices() const { return videoDevices_; }
    const std::vector<CaptureDeviceRef>& audioDevices() const { return audioDevices_; }
    CaptureDeviceRef selectedAudioDevice() const { return selectedAudioDevice_; }
    const DeviceVideoFormat& selectedVideoFormat() const { return selectedVideoFormat_; }
    CaptureDeviceFormatRef selectedAudioFormat() const { return selectedAudioFormat_; }
    const std::vector<DeviceVideoFormat>& videoSupportedFormats() const { return videoSupportedFormats_; }
    // Invalid until a frame rate is chosen.
    MediaTime minFrameDuration() const { return minFrameDuration_; }
    // The chosen format's ranges.
    std::vector<FrameRateRange> videoSupportedFrameRates() const;
    // The first range whose minimum frame duration is minFrameDuration.
    std::optional<FrameRateRange> selectedFrameRate() const;

    // The selection chain: a new camera brings its formats, new formats the preferred one, a
    // new format its default frame rate unless the current one is among its ranges. Each
    // setter does nothing for the value it already has.
    void setSelectedVideoDevice(const CaptureDeviceRef& device);
    void setVideoSupportedFormats(const std::vector<DeviceVideoFormat>& formats);
    void setSelectedVideoFormat(const DeviceVideoFormat& format);
    // Only a range of the chosen format is taken.
    void setSelectedFrameRate(const FrameRateRange& range);
    void setSelectedAudioDevice(const CaptureDeviceRef& device);
    void setSelectedAudioFormat(const CaptureDeviceFormatRef& format);
    void setVideoDevices(std::vector<CaptureDeviceRef> devices);
    void setAudioDevices(std::vector<CaptureDeviceRef> devices);
    void setMinFrameDuration(const MediaTime& duration);

    // Lists the cameras and the offered microphones again, keeping the choices still present.
    void refreshDevices();
    // One refresh 0.5 s after the last of a burst of calls; runs also while a modal window is up.
    void delayRefreshDevices();
    bool refreshPending() const;

    // What the capture pipeline starts with: the devices, the chosen format with its frame
    // duration, size, movie video settings, power-line frequency and zoom method. Without a
    // format only the zoom method (none) is set besides the devices.
    CaptureOptions deviceOptions() const;

signals:
    void selectedVideoDeviceChanged();
    // Any part of the choice changed.
    void selectionChanged();

private:
    std::vector<DeviceVideoFormat> formatsForDevice(const CaptureDeviceRef& device) const;
    CaptureDeviceFormatRef preferredAudioFormat(const CaptureDeviceRef& device) const;

    CaptureDeviceRegistry& registry_;
    UVCFormatSource uvcFormats_;

    CaptureDeviceRef selectedVideoDevice_;
    std::vector<CaptureDeviceRef> videoDevices_;
    std::vector<CaptureDeviceRef> audioDevices_;
    CaptureDeviceRef selectedAudioDevice_;
    DeviceVideoFormat selectedVideoFormat_;
    CaptureDeviceFormatRef selectedAudioFormat_;
    std::vector<DeviceVideoFormat> videoSupportedFormats_;
    // Connections and disconnections both come through the one registration.
    ObserverToken observer_;
    std::unique_ptr<Timer> timerRefresh_;
    MediaTime minFrameDuration_;
};

} // namespace vistrel
