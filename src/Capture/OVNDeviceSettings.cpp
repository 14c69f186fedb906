/*
 * Runs the dialog where the user picks camera, microphone, formats, frame rate and some stored
 * settings, and turns the picks into CaptureOptions. The device and format lists and the current
 * selections are the state; setters change them and emit selectionChanged, which makes
 * updateControls rebuild the combo boxes from that state. User picks come in through the choose
 * slots, which check the index and call the same setters. Registry notifications restart a
 * one-shot timer, and its callback reads the device lists again. Quality, flicker, language and
 * save location bypass this loop and go straight to the settings.
 */
#include "Capture/OVNDeviceSettings.h"

#include "Capture/CaptureOptions.h"

#include "Capture/DeviceTables.h"
#include "Capture/FormatPreferences.h"
#include "Capture/MovieVideoSettings.h"
#include "Core/LanguageSwitch.h"
#include "Core/Settings.h"
#include "Core/Timer.h"
#include "Platform/Capture/CaptureDeviceRegistry.h"
#include "Platform/Desktop/DialogService.h"
#include "UVC/UVCVideoFormatCache.h"
#include "ui_OVNDeviceSettings.h"

#include <QDebug>
#include <QSignalBlocker>

#include <algorithm>

namespace vistrel {

namespace {

const QString kVideoQuality = QStringLiteral("videoQuality");
const QString kVideoFlicker = QStringLiteral("videoFlicker");
const QString kLanguageIndex = QStringLiteral("languageIndex");
const QString kSaveLocation = QStringLiteral("saveLocation");

bool contains(const std::vector<CaptureDeviceRef>& devices, const CaptureDeviceRef& device)
{
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

// Languages are listed by their own names, which stay untranslated.
QStringList languageNames()
{
    return {
        OVNDeviceSettings::tr("System Default"),
        QStringLiteral("English"),
        QStringLiteral("Deutsch"),
        QStringLiteral("Français"),
        QStringLiteral("Español"),
        QStringLiteral("日本語"),
        QStringLiteral("简体中文"),
        QStringLiteral("繁體中文"),
        QStringLiteral("Русский"),
        QStringLiteral("한국어"),
        QStringLiteral("Italiano"),
    };
}

// Signals stay blocked while the list is rebuilt, because clearing and filling a combo box moves
// its current index and would otherwise reach the choose slots as if the user had picked
// something. A current index of -1 leaves nothing selected, and an empty list disables the box.
void fillCombo(QComboBox* combo, const QStringList& items, int current)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(current);
    combo->setEnabled(!items.isEmpty());
}

// Returns -1 for a missing value, which fillCombo passes on as "nothing selected".
template <typename T>
int indexOf(const std::vector<T>& list, const T& value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

} // namespace

OVNDeviceSettings::OVNDeviceSettings(QWidget* parent)
    : OVNDeviceSettings(
        CaptureDeviceRegistry::shared(), qtTimerFactory(),
        [](std::uint32_t deviceID) { return UVCVideoFormatCache::shared().formatsForDeviceID(deviceID); }, parent)
{
}

// The other constructor delegates here with the shared registry, Qt timers and the shared UVC
// format cache; this one takes them from the caller. The registry is kept by reference, so it must
// outlive the dialog.
OVNDeviceSettings::OVNDeviceSettings(CaptureDeviceRegistry& registry, TimerFactory& timers, UVCFormatSource uvcFormats, QWidget* parent)
    : QDialog(parent)
    , registry_(registry)
    , uvcFormats_(std::move(uvcFormats))
    , ui_(std::make_unique<Ui::OVNDeviceSettings>())
    , timerRefresh_(timers.createTimer())
{
    setupUi();
    // The callback is set before the observer is added, so a notification never starts a timer
    // that has nothing to run.
    timerRefresh_->setCallback([this] { refreshDevices(); });
    observer_ = registry_.addObserver([this](const CaptureDeviceNotification&) { delayRefreshDevices(); });
    // Connected before the first refresh, so the setters called by refreshDevices already update
    // the combo boxes.
    connect(this, &OVNDeviceSettings::selectionChanged, this, &OVNDeviceSettings::updateControls);
    refreshDevices();
    updateControls();
}

OVNDeviceSettings::~OVNDeviceSettings()
{
    qInfo("%s", "-[OVNDeviceSettings dealloc]");
    // The observer goes first, since its callback would start the timer again.
    observer_.reset();
    timerRefresh_->stop();
}

void OVNDeviceSettings::setupUi()
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("OVNDeviceSettings"));
    // Each control takes its accessible name and tooltip from the label beside it, without colons:
    // "Quality:" would give "Quality".
    const std::pair<QLabel*, QWidget*> labelled[] = {
        { ui_->labelVideoDevice, ui_->comboVideoDevice },
        { ui_->labelVideoFormat, ui_->comboVideoFormat },
        { ui_->labelFrameRate, ui_->comboFrameRate },
        { ui_->labelAudioDevice, ui_->comboAudioDevice },
        { ui_->labelAudioFormat, ui_->comboAudioFormat },
        { ui_->labelQuality, ui_->comboQuality },
        { ui_->labelFlicker, ui_->comboFlicker },
        { ui_->labelLanguage, ui_->comboLanguage },
        { ui_->labelSaveLocation, ui_->textSaveLocation },
    };
    for (const auto& [label, control] : labelled) {
        const QString name = label->text().remove(QLatin1Char(':'));
        control->setAccessibleName(name);
        control->setToolTip(name);
    }
    for (QPushButton* button : { ui_->btnChooseLocation, ui_->btnStartPreview, ui_->btnClose }) {
        const QString name = button->text().remove(QStringLiteral("..."));
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
    // Must follow the loop above, which has just given this button a name made from its own text.
    ui_->btnChooseLocation->setAccessibleName(tr("Choose Save Location"));
    ui_->btnChooseLocation->setToolTip(tr("Choose Save Location"));

    // The stored number is the list position, and movieVideoSettings switches on the same 0, 1 and
    // 2, so the order of these entries must not change. A stored value outside the list leaves the
    // box without a selection.
    fillCombo(ui_->comboQuality, { tr("High (up to 1920 wide)"), tr("Medium (up to 1280 wide)"), tr("Low (up to 640 wide)") }, static_cast<int>(settingInteger(kVideoQuality)));
    // Zero shows as 50 Hz and every other stored value as 60 Hz.
    fillCombo(ui_->comboFlicker, { tr("50 Hz"), tr("60 Hz") }, settingInteger(kVideoFlicker) == 0 ? 0 : 1);
    fillCombo(ui_->comboLanguage, languageNames(), static_cast<int>(settingInteger(kLanguageIndex)));
    ui_->textSaveLocation->setText(settingObject(kSaveLocation).toString());

    connect(ui_->comboVideoDevice, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseVideoDevice);
    connect(ui_->comboVideoFormat, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseVideoFormat);
    connect(ui_->comboFrameRate, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseFrameRate);
    connect(ui_->comboAudioDevice, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseAudioDevice);
    connect(ui_->comboAudioFormat, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseAudioFormat);
    connect(ui_->comboQuality, &QComboBox::currentIndexChanged, this, [](int index) { setSettingInteger(kVideoQuality, index); });
    connect(ui_->comboFlicker, &QComboBox::currentIndexChanged, this, [](int index) { setSettingInteger(kVideoFlicker, index); });
    // The index is stored before languageChanged runs, because it is not passed along.
    connect(ui_->comboLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        setSettingInteger(kLanguageIndex, index);
        languageChanged();
    });
    connect(ui_->btnChooseLocation, &QPushButton::clicked, this, &OVNDeviceSettings::clickChooseLocation);
    connect(ui_->btnStartPreview, &QPushButton::clicked, this, &OVNDeviceSettings::clickStartPreview);
    connect(ui_->btnClose, &QPushButton::clicked, this, &OVNDeviceSettings::clickClose);
}

// Runs on every selectionChanged, also in the middle of a chain of setters, when a list may be new
// and its selection still old. A selection that is not in its list then simply shows as none until
// the next signal.
void OVNDeviceSettings::updateControls()
{
    QStringList cameras;
    for (const CaptureDeviceRef& device : videoDevices_)
        cameras << QString::fromStdString(device->localizedName());
    fillCombo(ui_->comboVideoDevice, cameras, indexOf(videoDevices_, selectedVideoDevice_));

    QStringList formats;
    for (const DeviceVideoFormat& format : videoSupportedFormats_)
        formats << format.localizedName();
    fillCombo(ui_->comboVideoFormat, formats, indexOf(videoSupportedFormats_, selectedVideoFormat_));

    QStringList rates;
    const std::vector<FrameRateRange> ranges = videoSupportedFrameRates();
    for (const FrameRateRange& range : ranges)
        rates << frameRateRangeLocalizedName(range);
    // The frame rate is looked up from the stored duration, so the box is empty when the current
    // format has no matching range.
    const std::optional<FrameRateRange> rate = selectedFrameRate();
    fillCombo(ui_->comboFrameRate, rates, rate ? indexOf(ranges, *rate) : -1);

    QStringList microphones;
    for (const CaptureDeviceRef& device : audioDevices_)
        microphones << QString::fromStdString(device->localizedName());
    fillCombo(ui_->comboAudioDevice, microphones, indexOf(audioDevices_, selectedAudioDevice_));

    QStringList audioFormats;
    // Stays empty without a microphone, which clears and disables the audio format box.
    std::vector<CaptureDeviceFormatRef> deviceAudioFormats;
    if (selectedAudioDevice_)
        deviceAudioFormats = selectedAudioDevice_->formats();
    for (const CaptureDeviceFormatRef& format : deviceAudioFormats)
        audioFormats << audioFormatLocalizedName(*format);
    fillCombo(ui_->comboAudioFormat, audioFormats, indexOf(deviceAudioFormats, selectedAudioFormat_));

    // A camera is enough for a preview; a microphone is not required.
    ui_->btnStartPreview->setEnabled(selectedVideoDevice_ != nullptr);
}

std::vector<FrameRateRange> OVNDeviceSettings::videoSupportedFrameRates() const
{
    return selectedVideoFormat_.videoSupportedFrameRateRanges();
}

// Only the shortest frame duration is stored, and the range is found again from it in the current
// format. This lets a chosen rate survive a format change when the new format has a range with the
// same duration.
std::optional<FrameRateRange> OVNDeviceSettings::selectedFrameRate() const
{
    for (const FrameRateRange& range : videoSupportedFrameRates()) {
        if (range.minFrameDuration == minFrameDuration_)
            return range;
    }
    return std::nullopt;
}

// Takes the formats from one of two sources, depending on the camera's mode. In Libuvc mode the
// device's own format list is not used as a fallback: if the UVC source is unset or returns
// nothing, the list is empty. A null device also gives an empty list.
std::vector<DeviceVideoFormat> OVNDeviceSettings::formatsForDevice(const CaptureDeviceRef& device) const
{
    std::vector<DeviceVideoFormat> formats;
    if (!device)
        return formats;
    const std::uint32_t deviceID = cameraDeviceID(device->uniqueID());
    if (cameraModeForDeviceID(deviceID) == CameraMode::Libuvc) {
        if (const std::optional<std::vector<UVCVideoFormat>> uvc = uvcFormats_ ? uvcFormats_(deviceID) : std::nullopt) {
            // Each format is copied into a shared object of its own, because the returned vector
            // is gone after this block.
            for (const UVCVideoFormat& format : *uvc)
                formats.emplace_back(std::make_shared<const UVCVideoFormat>(format));
        }
        return formats;
    }
    for (const CaptureDeviceFormatRef& format : device->formats())
        formats.emplace_back(format);
    return formats;
}

CaptureDeviceFormatRef OVNDeviceSettings::preferredAudioFormat(const CaptureDeviceRef& device) const
{
    if (!device)
        return nullptr;
    const std::vector<CaptureDeviceFormatRef>& formats = device->formats();
    std::vector<AudioStreamBasicDescription> streams;
    for (const CaptureDeviceFormatRef& format : formats) {
        const AudioStreamBasicDescription* stream = format->formatDescription()->streamBasicDescription();
        // A format without a stream description still gets a blank entry, so that positions in
        // streams and formats match and the index found below is valid for both.
        streams.push_back(stream ? *stream : AudioStreamBasicDescription {});
    }
    const std::optional<std::size_t> index = preferredAudioFormatIndex(streams, settingInteger(kVideoQuality));
    return index ? formats[*index] : nullptr;
}

// Choosing the current device again returns at once and keeps its formats. Otherwise the device is
// stored before its formats, because replacing them can emit selectionChanged, and updateControls
// must then see the new device. selectedVideoDeviceChanged follows only when device, formats and
// format selection are in place.
void OVNDeviceSettings::setSelectedVideoDevice(const CaptureDeviceRef& device)
{
    if (device == selectedVideoDevice_)
        return;
    selectedVideoDevice_ = device;
    setVideoSupportedFormats(formatsForDevice(device));
    emit selectedVideoDeviceChanged();
    emit selectionChanged();
}

// An equal list leaves the selected format alone. A different one selects the preferred format for
// the stored quality, or an empty format when there is no preference. The quality is read here,
// and its combo box only stores the number, so changing it does not reselect a format by itself.
void OVNDeviceSettings::setVideoSupportedFormats(const std::vector<DeviceVideoFormat>& formats)
{
    if (formats == videoSupportedFormats_)
        return;
    videoSupportedFormats_ = formats;
    // Built in the order of formats, so the index found in keys also applies there.
    std::vector<VideoFormatKey> keys;
    for (const DeviceVideoFormat& format : formats)
        keys.push_back(format.key());
    const std::optional<std::size_t> index = preferredVideoFormatIndex(keys, settingInteger(kVideoQuality));
    setSelectedVideoFormat(index ? formats[*index] : DeviceVideoFormat());
    emit selectionChanged();
}

void OVNDeviceSettings::setSelectedVideoFormat(const DeviceVideoFormat& format)
{
    if (format == selectedVideoFormat_)
        return;
    selectedVideoFormat_ = format;
    // Checked after the new format is stored, since the lookup goes through it. A duration the
    // format also offers is kept; otherwise the default range is chosen, and setSelectedFrameRate
    // emits a signal of its own before the one below.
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

// Ignores a range the current format does not offer, so the format has to be set before the rate.
void OVNDeviceSettings::setSelectedFrameRate(const FrameRateRange& range)
{
    const std::vector<FrameRateRange> ranges = videoSupportedFrameRates();
    if (std::find(ranges.begin(), ranges.end(), range) == ranges.end())
        return;
    minFrameDuration_ = range.minFrameDuration;
    emit selectionChanged();
}

// The format is replaced together with the device, before the signal, so listeners don't see a new
// microphone with the format of the old one. A null device clears both.
void OVNDeviceSettings::setSelectedAudioDevice(const CaptureDeviceRef& device)
{
    if (device == selectedAudioDevice_)
        return;
    selectedAudioDevice_ = device;
    selectedAudioFormat_ = preferredAudioFormat(device);
    emit selectionChanged();
}

void OVNDeviceSettings::setSelectedAudioFormat(const CaptureDeviceFormatRef& format)
{
    selectedAudioFormat_ = format;
    emit selectionChanged();
}

// Replaces the list only; the caller then has to settle the selection, as refreshDevices does.
void OVNDeviceSettings::setVideoDevices(std::vector<CaptureDeviceRef> devices)
{
    videoDevices_ = std::move(devices);
    emit selectionChanged();
}

void OVNDeviceSettings::setAudioDevices(std::vector<CaptureDeviceRef> devices)
{
    audioDevices_ = std::move(devices);
    emit selectionChanged();
}

// Unlike setSelectedFrameRate, this does not check the duration against the current format. One
// that matches no range shows as no selection, yet deviceOptions still passes it on if it is
// valid.
void OVNDeviceSettings::setMinFrameDuration(const MediaTime& duration)
{
    minFrameDuration_ = duration;
    emit selectionChanged();
}

// Keeps a selected device that is still present, otherwise takes the first in the list, or null if
// the list is empty. With cameras A and B and B selected, removing A keeps B, while removing B
// selects A.
void OVNDeviceSettings::refreshDevices()
{
    qInfo("refreshDevices");
    const CaptureDeviceRef previousVideo = selectedVideoDevice_;
    const CaptureDeviceRef previousAudio = selectedAudioDevice_;

    std::vector<CaptureDeviceRef> cameras = registry_.devicesWithMediaType(MediaType::Video);
    std::vector<CaptureDeviceRef> microphones;
    for (const CaptureDeviceRef& device : registry_.devicesWithMediaType(MediaType::Audio)) {
        // Microphones are filtered by an ID taken from their model; cameras are all listed.
        if (isMicrophoneOffered(microphoneDeviceID(device->modelID())))
            microphones.push_back(device);
    }
    // Both choices are made before the lists are moved into the members, because cameras and
    // microphones can't be relied on after that.
    const CaptureDeviceRef video = contains(cameras, previousVideo) ? previousVideo : (cameras.empty() ? nullptr : cameras.front());
    const CaptureDeviceRef audio = contains(microphones, previousAudio) ? previousAudio : (microphones.empty() ? nullptr : microphones.front());
    setVideoDevices(std::move(cameras));
    setAudioDevices(std::move(microphones));
    // For a device that stayed, the setters return early, so the user's format and frame rate
    // survive the refresh.
    setSelectedVideoDevice(video);
    setSelectedAudioDevice(audio);
}

// Each notification restarts the wait, so a burst of them leads to one refresh, kRefreshDelay
// after the last.
void OVNDeviceSettings::delayRefreshDevices()
{
    timerRefresh_->stop();
    timerRefresh_->start(kRefreshDelay, TimerRepeat::Once);
}

bool OVNDeviceSettings::refreshPending() const
{
    return timerRefresh_->isActive();
}

// Collects the current selections and settings for a capture. Without a camera or a video format,
// only the audio fields and a zoom method of None are filled in.
CaptureOptions OVNDeviceSettings::deviceOptions() const
{
    CaptureOptions options;
    options.videoDevice = selectedVideoDevice_;
    options.audioDevice = selectedAudioDevice_;
    options.audioFormat = selectedAudioFormat_;
    const CaptureDeviceFormatRef platformFormat = selectedVideoFormat_.platformFormat();
    const UVCVideoFormatRef uvcFormat = selectedVideoFormat_.uvcFormat();
    if (!selectedVideoDevice_ || (!platformFormat && !uvcFormat)) {
        options.videoZoomMethod = VideoZoomMethod::None;
        return options;
    }
    // A platform format wins over a UVC one, and isLibuvcMode tells the reader which of the two
    // format fields was set.
    if (platformFormat) {
        options.avfVideoFormat = platformFormat;
        options.isLibuvcMode = false;
    } else {
        options.uvcVideoFormat = *uvcFormat;
        options.isLibuvcMode = true;
    }
    if (minFrameDuration_.isValid())
        options.minFrameDuration = minFrameDuration_;
    const VideoFormatKey format = selectedVideoFormat_.key();
    // The frame size is that of the camera format, while videoSettings holds the movie's size:
    // 1920 × 1080 at quality 1 keeps 1920 × 1080 here and records at 1280 × 720.
    options.videoFrameWidth = format.width;
    options.videoFrameHeight = format.height;
    options.videoSettings = movieVideoSettings(settingInteger(kVideoQuality), format.width, format.height).toVariantMap();
    options.powerlineFreq = static_cast<int>(settingInteger(kVideoFlicker));
    options.videoZoomMethod = static_cast<VideoZoomMethod>(zoomMethodForDeviceID(cameraDeviceID(selectedVideoDevice_->uniqueID())));
    return options;
}

void OVNDeviceSettings::clickStartPreview()
{
    done(1);
}

// Ends the dialog with 0, where the preview button gives 1. Quality, flicker, language and save
// location were stored when they were changed, so closing does not undo them.
void OVNDeviceSettings::clickClose()
{
    done(0);
}

void OVNDeviceSettings::clickChooseLocation()
{
    OpenPanelRequest request;
    request.message = tr("Choose Save Location");
    request.directory = settingObject(kSaveLocation).toString();
    request.chooseDirectories = true;
    const QStringList chosen = dialogService().runOpenPanel(this, request);
    // An empty result leaves the stored location and the text as they were.
    if (chosen.isEmpty())
        return;
    setSettingObject(kSaveLocation, chosen.front());
    ui_->textSaveLocation->setText(chosen.front());
}

void OVNDeviceSettings::languageChanged()
{
    qInfo("languageChanged\n");
    applyLanguageIndex();
}

// The combo box sends -1 when it has no current item, so the index is checked at both ends, here
// and in the slots below.
void OVNDeviceSettings::chooseVideoDevice(int index)
{
    if (index >= 0 && index < static_cast<int>(videoDevices_.size()))
        setSelectedVideoDevice(videoDevices_[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseVideoFormat(int index)
{
    if (index >= 0 && index < static_cast<int>(videoSupportedFormats_.size()))
        setSelectedVideoFormat(videoSupportedFormats_[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseFrameRate(int index)
{
    // Read from the same source and in the same order as in updateControls, so the index of the
    // box fits this list.
    const std::vector<FrameRateRange> ranges = videoSupportedFrameRates();
    if (index >= 0 && index < static_cast<int>(ranges.size()))
        setSelectedFrameRate(ranges[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseAudioDevice(int index)
{
    if (index >= 0 && index < static_cast<int>(audioDevices_.size()))
        setSelectedAudioDevice(audioDevices_[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseAudioFormat(int index)
{
    // The device is tested first because its format list is read through the pointer.
    if (selectedAudioDevice_ && index >= 0 && index < static_cast<int>(selectedAudioDevice_->formats().size()))
        setSelectedAudioFormat(selectedAudioDevice_->formats()[static_cast<std::size_t>(index)]);
}

} // namespace vistrel
