/*
 * Keeps the choice of camera, microphone, formats and frame rate valid while devices come and go,
 * and turns it into options for the capture pipeline. A registry notification starts a delay,
 * after which refreshDevices reads the device lists and selects again. Choosing a camera sets off
 * a chain: its formats are listed, a preferred one is selected, and a frame rate is chosen if the
 * old one no longer fits. The setters announce changes through selectionChanged, and deviceOptions
 * reads the result.
 */
#include "Capture/DeviceSelection.h"
#include "Platform/Foundation/LogCategories.h"

#include "Capture/CaptureOptions.h"
#include "Capture/DeviceTables.h"
#include "Capture/FormatPreferences.h"
#include "Capture/MovieVideoSettings.h"
#include "Core/Settings.h"
#include "Core/Timer.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"

#include <QDebug>

#include <algorithm>

namespace vistrel {

namespace {

// The quality setting steers three choices: the preferred video format, the preferred audio format
// and the movie's video settings.
const QString kVideoQuality = QStringLiteral("videoQuality");
const QString kVideoFlicker = QStringLiteral("videoFlicker");

bool contains(const std::vector<CaptureDeviceRef>& devices, const CaptureDeviceRef& device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

} // namespace

DeviceSelection::DeviceSelection(
    CaptureDeviceRegistry& registry, TimerFactory& timers, UVCFormatSource uvcFormats, QObject* parent)
    : QObject(parent)
    , registry_(registry)
    , uvcFormats_(std::move(uvcFormats))
    , timerRefresh_(timers.createTimer())
{
    // The callback and the observer are in place before the first refresh, so a device change
    // during it is not missed. Signals of that refresh reach no one, as nobody can have connected
    // yet.
    timerRefresh_->setCallback([this] { refreshDevices(); });
    observer_ = registry_.addObserver([this](const CaptureDeviceNotification&) { delayRefreshDevices(); });
    refreshDevices();
}

DeviceSelection::~DeviceSelection()
{
    // The observer goes first; a notification after the timer's stop would start it again.
    observer_.reset();
    timerRefresh_->stop();
}

std::vector<FrameRateRange> DeviceSelection::videoSupportedFrameRates() const
{
    return selectedVideoFormat_.videoSupportedFrameRateRanges();
}

// Only the minimum frame duration is stored, and the range is looked up in the current format.
// With 1/30 s stored, a range of 15 to 30 frames per second matches; a format without that
// duration gives none.
std::optional<FrameRateRange> DeviceSelection::selectedFrameRate() const
{
    for (const FrameRateRange& range : videoSupportedFrameRates()) {
        if (range.minFrameDuration == minFrameDuration_)
            return range;
    }
    return std::nullopt;
}

std::vector<DeviceVideoFormat> DeviceSelection::formatsForDevice(const CaptureDeviceRef& device) const
{
    std::vector<DeviceVideoFormat> formats;
    if (!device)
        return formats;
    const std::uint32_t deviceID = cameraDeviceID(device->uniqueID());
    if (cameraModeForDeviceID(deviceID) == CameraMode::Libuvc) {
        // A libuvc camera has only the formats this source reports. Without a source or an answer
        // the list is empty; the platform's formats are not used instead.
        if (const std::optional<std::vector<UVCVideoFormat>> uvc = uvcFormats_ ? uvcFormats_(deviceID) : std::nullopt) {
            for (const UVCVideoFormat& format : *uvc)
                formats.emplace_back(std::make_shared<const UVCVideoFormat>(format));
        }
        return formats;
    }
    for (const CaptureDeviceFormatRef& format : device->formats())
        formats.emplace_back(format);
    return formats;
}

CaptureDeviceFormatRef DeviceSelection::preferredAudioFormat(const CaptureDeviceRef& device) const
{
    if (!device)
        return nullptr;
    const std::vector<CaptureDeviceFormatRef>& formats = device->formats();
    std::vector<AudioStreamBasicDescription> streams;
    for (const CaptureDeviceFormatRef& format : formats) {
        const AudioStreamBasicDescription* stream = format->formatDescription()->streamBasicDescription();
        // A format without a stream description gets an empty entry instead of being skipped. The
        // chosen index is applied to formats, so both lists must line up: were the second of three
        // skipped, index 1 would mean the third.
        streams.push_back(stream ? *stream : AudioStreamBasicDescription {});
    }
    const std::optional<std::size_t> index = preferredAudioFormatIndex(streams, settingInteger(kVideoQuality));
    return index ? formats[*index] : nullptr;
}

void DeviceSelection::setSelectedVideoDevice(const CaptureDeviceRef& device)
{
    if (device == selectedVideoDevice_)
        return;
    selectedVideoDevice_ = device;
    // The formats change before selectedVideoDeviceChanged, so its listeners already find those of
    // the new camera. One change can emit selectionChanged up to four times: for the frame rate,
    // the format, the format list and the device.
    setVideoSupportedFormats(formatsForDevice(device));
    emit selectedVideoDeviceChanged();
    emit selectionChanged();
}

void DeviceSelection::setVideoSupportedFormats(const std::vector<DeviceVideoFormat>& formats)
{
    // An equal list keeps the format chosen so far instead of going back to the preferred one.
    if (formats == videoSupportedFormats_)
        return;
    videoSupportedFormats_ = formats;
    std::vector<VideoFormatKey> keys;
    for (const DeviceVideoFormat& format : formats)
        keys.push_back(format.key());
    const std::optional<std::size_t> index = preferredVideoFormatIndex(keys, settingInteger(kVideoQuality));
    // With no preferred format the selection becomes an empty one, for which deviceOptions gives
    // no video settings.
    setSelectedVideoFormat(index ? formats[*index] : DeviceVideoFormat());
    emit selectionChanged();
}

void DeviceSelection::setSelectedVideoFormat(const DeviceVideoFormat& format)
{
    if (format == selectedVideoFormat_)
        return;
    // Must be assigned before the frame rate is looked at, since the lookup and
    // setSelectedFrameRate both work on the ranges of the selected format.
    selectedVideoFormat_ = format;
    // A frame rate the new format also offers is kept; only otherwise is the default taken.
    if (!selectedFrameRate()) {
        const std::vector<FrameRateRange> ranges = videoSupportedFrameRates();
        std::vector<MediaTime> durations;
        for (const FrameRateRange& range : ranges)
            durations.push_back(range.minFrameDuration);
        if (const std::optional<std::size_t> index = defaultFrameRateIndex(durations))
            setSelectedFrameRate(ranges[*index]);
    }
    emit selectionChanged();
}

void DeviceSelection::setSelectedFrameRate(const FrameRateRange& range)
{
    const std::vector<FrameRateRange> ranges = videoSupportedFrameRates();
    // A range the current format does not offer is ignored without a signal.
    if (std::find(ranges.begin(), ranges.end(), range) == ranges.end())
        return;
    minFrameDuration_ = range.minFrameDuration;
    emit selectionChanged();
}

void DeviceSelection::setSelectedAudioDevice(const CaptureDeviceRef& device)
{
    if (device == selectedAudioDevice_)
        return;
    selectedAudioDevice_ = device;
    // A new microphone replaces an audio format picked earlier, so a caller that wants its own
    // must set it after the device.
    selectedAudioFormat_ = preferredAudioFormat(device);
    emit selectionChanged();
}

void DeviceSelection::setSelectedAudioFormat(const CaptureDeviceFormatRef& format)
{
    // Not checked against the device here; the pipeline applies the format only if the microphone
    // offers it.
    selectedAudioFormat_ = format;
    emit selectionChanged();
}

void DeviceSelection::setVideoDevices(std::vector<CaptureDeviceRef> devices)
{
    videoDevices_ = std::move(devices);
    emit selectionChanged();
}

void DeviceSelection::setAudioDevices(std::vector<CaptureDeviceRef> devices)
{
    audioDevices_ = std::move(devices);
    emit selectionChanged();
}

void DeviceSelection::setMinFrameDuration(const MediaTime& duration)
{
    // Taken as it is, unlike in setSelectedFrameRate. If no range of the format has this duration,
    // selectedFrameRate returns none.
    minFrameDuration_ = duration;
    emit selectionChanged();
}

void DeviceSelection::refreshDevices()
{
    qCInfo(lcCapture, "refreshDevices");
    const CaptureDeviceRef previousVideo = selectedVideoDevice_;
    const CaptureDeviceRef previousAudio = selectedAudioDevice_;

    std::vector<CaptureDeviceRef> cameras = registry_.devicesWithMediaType(MediaType::Video);
    std::vector<CaptureDeviceRef> microphones;
    for (const CaptureDeviceRef& device : registry_.devicesWithMediaType(MediaType::Audio)) {
        if (isMicrophoneOffered(microphoneDeviceID(device->modelID())))
            microphones.push_back(device);
    }
    // Keeps the selected device if it is still there, else takes the first, else none. With A and
    // B connected and B selected, unplugging B selects A, and A stays selected when B returns.
    // Must come before the lists are moved away below.
    const CaptureDeviceRef video
        = contains(cameras, previousVideo) ? previousVideo : (cameras.empty() ? nullptr : cameras.front());
    const CaptureDeviceRef audio
        = contains(microphones, previousAudio) ? previousAudio : (microphones.empty() ? nullptr : microphones.front());
    // The lists are replaced before the selection, so listeners of these two signals may still see
    // a selected device that is no longer listed.
    setVideoDevices(std::move(cameras));
    setAudioDevices(std::move(microphones));
    setSelectedVideoDevice(video);
    setSelectedAudioDevice(audio);
}

void DeviceSelection::delayRefreshDevices()
{
    // Each notification starts the delay anew, so a burst of them leads to a single refresh after
    // the last.
    timerRefresh_->stop();
    timerRefresh_->start(kRefreshDelay, TimerRepeat::Once);
}

bool DeviceSelection::refreshPending() const
{
    return timerRefresh_->isActive();
}

CaptureOptions DeviceSelection::deviceOptions() const
{
    CaptureOptions options;
    options.videoDevice = selectedVideoDevice_;
    options.audioDevice = selectedAudioDevice_;
    options.audioFormat = selectedAudioFormat_;
    const CaptureDeviceFormatRef platformFormat = selectedVideoFormat_.platformFormat();
    const UVCVideoFormatRef uvcFormat = selectedVideoFormat_.uvcFormat();
    // Without a camera or a format for it the microphone's options are still returned, and the
    // video ones beyond the device stay at their defaults.
    if (!selectedVideoDevice_ || (!platformFormat && !uvcFormat)) {
        options.videoZoomMethod = VideoZoomMethod::None;
        return options;
    }
    // The kind of format decides the path: isLibuvcMode makes the pipeline open a UVC source
    // instead of the session's video.
    if (platformFormat) {
        options.avfVideoFormat = platformFormat;
        options.isLibuvcMode = false;
    } else {
        options.uvcVideoFormat = *uvcFormat;
        options.isLibuvcMode = true;
    }
    // Left unset when no valid duration was chosen.
    if (minFrameDuration_.isValid())
        options.minFrameDuration = minFrameDuration_;
    const VideoFormatKey format = selectedVideoFormat_.key();
    options.videoFrameWidth = format.width;
    options.videoFrameHeight = format.height;
    options.videoSettings
        = movieVideoSettings(settingInteger(kVideoQuality), format.width, format.height).toVariantMap();
    // Filled in whenever a format is selected, so the pipeline then sends the camera a power line
    // setting, for 0 as well.
    options.powerlineFreq = static_cast<int>(settingInteger(kVideoFlicker));
    options.videoZoomMethod
        = static_cast<VideoZoomMethod>(zoomMethodForDeviceID(cameraDeviceID(selectedVideoDevice_->uniqueID())));
    return options;
}

} // namespace vistrel
