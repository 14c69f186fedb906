/*
 * Fills the settings window from two sources and writes the user's choices back to them. The
 * device lists mirror selection_: a pick goes through a choose method into selection_, whose
 * selectionChanged signal runs updateControls, and that refills the device lists together.
 * Quality, flicker, language and save folder bypass selection_; they are read from the stored
 * settings once in setupUi and written as soon as they change. Closing the window therefore does
 * not undo them, whichever button ends it.
 */
#include "Capture/UI/OVNDeviceSettings.h"
#include "Platform/Foundation/LogCategories.h"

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

// These keys name stored values, so renaming one would lose the choice that users have already
// saved under it.
const QString kVideoQuality = QStringLiteral("videoQuality");
const QString kVideoFlicker = QStringLiteral("videoFlicker");
const QString kLanguageIndex = QStringLiteral("languageIndex");
const QString kSaveLocation = QStringLiteral("saveLocation");

// Languages are listed by their own names, which stay untranslated.
QStringList languageNames()
{
    // The position in this list is what gets stored under languageIndex: 0 is the system default
    // and 2 is Deutsch. Inserting or reordering entries would change the meaning of stored
    // choices, so new languages belong at the end.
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

// Replaces the items and the current row without letting the combo box signal. Were the signals to
// pass, clearing and refilling would call the choose methods with passing indexes and change the
// very selection being shown. A current of -1 leaves no row chosen, and an empty list disables the
// box.
void fillCombo(QComboBox* combo, const QStringList& items, int current)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(current);
    combo->setEnabled(!items.isEmpty());
}

// Gives the position of the first equal element, or -1 when there is none, which is also how
// QComboBox expresses "no current row". In a list of a, b, c, looking for b gives 1.
template <typename T> int indexOf(const std::vector<T>& list, const T& value)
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

// The registry, the timers and the format source come from the caller, and the other constructor
// passes the shared ones. The registry and the timers are taken by reference and handed on to
// selection_, so they should outlive the window.
OVNDeviceSettings::OVNDeviceSettings(
    CaptureDeviceRegistry& registry, TimerFactory& timers, DeviceSelection::UVCFormatSource uvcFormats, QWidget* parent)
    : QDialog(parent)
    , selection_(registry, timers, std::move(uvcFormats))
    , ui_(std::make_unique<Ui::OVNDeviceSettings>())
{
    // The widgets must exist before updateControls fills them. That first call is made by hand,
    // because selection_ was built before the connection and any signal it sent by then went
    // unheard.
    setupUi();
    connect(&selection_, &DeviceSelection::selectionChanged, this, &OVNDeviceSettings::updateControls);
    updateControls();
}

// Defined here rather than in the header, because the unique_ptr needs the complete Ui type to
// delete it, and the header only declares that type.
OVNDeviceSettings::~OVNDeviceSettings()
{
    qCInfo(lcCapture, "%s", "-[OVNDeviceSettings dealloc]");
}

void OVNDeviceSettings::setupUi()
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("OVNDeviceSettings"));
    // Pairs each control with the label that names it, so that the translated label text also
    // serves as tool tip and accessible name. A control added to the form needs a row here to get
    // both.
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
        // text() returns a copy, so the colon is removed from the name only and the visible label
        // keeps it.
        const QString name = label->text().remove(QLatin1Char(':'));
        control->setAccessibleName(name);
        control->setToolTip(name);
    }
    for (QPushButton* button : { ui_->btnChooseLocation, ui_->btnStartPreview, ui_->btnClose }) {
        const QString name = button->text().remove(QStringLiteral("..."));
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
    // Has to come after the loop, which has just given this button a name made from its own
    // caption.
    ui_->btnChooseLocation->setAccessibleName(tr("Choose Save Location"));
    ui_->btnChooseLocation->setToolTip(tr("Choose Save Location"));

    // The row is the stored value: 0 is high, 1 medium and 2 low. The order of the texts must
    // therefore stay fixed, while their wording may change.
    fillCombo(ui_->comboQuality,
        { tr("High (up to 1920 wide)"), tr("Medium (up to 1280 wide)"), tr("Low (up to 640 wide)") },
        static_cast<int>(settingInteger(kVideoQuality)));
    // A stored 0 selects 50 Hz and any other value 60 Hz, so an unexpected number still gives a
    // valid row.
    fillCombo(ui_->comboFlicker, { tr("50 Hz"), tr("60 Hz") }, settingInteger(kVideoFlicker) == 0 ? 0 : 1);
    fillCombo(ui_->comboLanguage, languageNames(), static_cast<int>(settingInteger(kLanguageIndex)));
    ui_->labelLanguageNote->hide();
    ui_->textSaveLocation->setText(settingObject(kSaveLocation).toString());

    // These connections follow the first filling, so they report changes made after the window is
    // set up.
    connect(ui_->comboVideoDevice, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseVideoDevice);
    connect(ui_->comboVideoFormat, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseVideoFormat);
    connect(ui_->comboFrameRate, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseFrameRate);
    connect(ui_->comboAudioDevice, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseAudioDevice);
    connect(ui_->comboAudioFormat, &QComboBox::currentIndexChanged, this, &OVNDeviceSettings::chooseAudioFormat);
    connect(ui_->comboQuality, &QComboBox::currentIndexChanged, this,
        [](int index) { setSettingInteger(kVideoQuality, index); });
    connect(ui_->comboFlicker, &QComboBox::currentIndexChanged, this,
        [](int index) { setSettingInteger(kVideoFlicker, index); });
    connect(ui_->comboLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is stored first, because languageChanged is not given it and
        // applyLanguageIndex takes no argument.
        setSettingInteger(kLanguageIndex, index);
        languageChanged();
    });
    connect(ui_->btnChooseLocation, &QPushButton::clicked, this, &OVNDeviceSettings::clickChooseLocation);
    connect(ui_->btnStartPreview, &QPushButton::clicked, this, &OVNDeviceSettings::clickStartPreview);
    connect(ui_->btnClose, &QPushButton::clicked, this, &OVNDeviceSettings::clickClose);
}

// Rebuilds the device lists from selection_ instead of patching them, since one choice can change
// what the others offer: another camera brings its own formats and frame rates. fillCombo keeps
// the signals quiet, so this cannot set off another round through the choose methods.
void OVNDeviceSettings::updateControls()
{
    const DeviceSelection& selection = selection_;
    QStringList cameras;
    for (const CaptureDeviceRef& device : selection.videoDevices())
        cameras << QString::fromStdString(device->localizedName());
    // The current row is found by comparing devices, not names, so two cameras with the same name
    // are still told apart.
    fillCombo(ui_->comboVideoDevice, cameras, indexOf(selection.videoDevices(), selection.selectedVideoDevice()));

    QStringList formats;
    for (const DeviceVideoFormat& format : selection.videoSupportedFormats())
        formats << format.localizedName();
    fillCombo(
        ui_->comboVideoFormat, formats, indexOf(selection.videoSupportedFormats(), selection.selectedVideoFormat()));

    QStringList rates;
    const std::vector<FrameRateRange> ranges = selection.videoSupportedFrameRates();
    for (const FrameRateRange& range : ranges)
        rates << frameRateRangeLocalizedName(range);
    const std::optional<FrameRateRange> rate = selection.selectedFrameRate();
    // Without a selected rate the list is still offered, but no row is current.
    fillCombo(ui_->comboFrameRate, rates, rate ? indexOf(ranges, *rate) : -1);

    QStringList microphones;
    for (const CaptureDeviceRef& device : selection.audioDevices())
        microphones << QString::fromStdString(device->localizedName());
    fillCombo(ui_->comboAudioDevice, microphones, indexOf(selection.audioDevices(), selection.selectedAudioDevice()));

    QStringList audioFormats;
    // Stays empty when no microphone is selected; the format list is then empty and disabled.
    std::vector<CaptureDeviceFormatRef> deviceAudioFormats;
    if (selection.selectedAudioDevice())
        deviceAudioFormats = selection.selectedAudioDevice()->formats();
    for (const CaptureDeviceFormatRef& format : deviceAudioFormats)
        audioFormats << audioFormatLocalizedName(*format);
    fillCombo(ui_->comboAudioFormat, audioFormats, indexOf(deviceAudioFormats, selection.selectedAudioFormat()));

    // A camera is enough to start; a missing microphone does not hold the preview back.
    ui_->btnStartPreview->setEnabled(selection.selectedVideoDevice() != nullptr);
}

void OVNDeviceSettings::clickStartPreview()
{
    done(1);
}

void OVNDeviceSettings::clickClose()
{
    // Escape and the window's close box end in the same result, as QDialog rejects with 0.
    done(0);
}

void OVNDeviceSettings::clickChooseLocation()
{
    OpenPanelRequest request;
    request.message = tr("Choose Save Location");
    request.directory = settingObject(kSaveLocation).toString();
    request.chooseDirectories = true;
    const QStringList chosen = dialogService().runOpenPanel(this, request);
    // An empty list means the chooser was cancelled; the stored folder and the text field keep
    // their values.
    if (chosen.isEmpty())
        return;
    setSettingObject(kSaveLocation, chosen.front());
    ui_->textSaveLocation->setText(chosen.front());
}

void OVNDeviceSettings::languageChanged()
{
    qCInfo(lcCapture, "languageChanged\n");
    applyLanguageIndex();
    // The running interface keeps its language; the note says when the choice shows.
    ui_->labelLanguageNote->show();
}

// Translates a row back into a device. This relies on the row order being the order of
// videoDevices(), which updateControls keeps. An index of -1 or one past the end is ignored and
// leaves the selection alone; the other choose methods follow the same pattern.
void OVNDeviceSettings::chooseVideoDevice(int index)
{
    const std::vector<CaptureDeviceRef>& devices = selection_.videoDevices();
    if (index >= 0 && index < static_cast<int>(devices.size()))
        selection_.setSelectedVideoDevice(devices[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseVideoFormat(int index)
{
    const std::vector<DeviceVideoFormat>& formats = selection_.videoSupportedFormats();
    if (index >= 0 && index < static_cast<int>(formats.size()))
        selection_.setSelectedVideoFormat(formats[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseFrameRate(int index)
{
    const std::vector<FrameRateRange> ranges = selection_.videoSupportedFrameRates();
    if (index >= 0 && index < static_cast<int>(ranges.size()))
        selection_.setSelectedFrameRate(ranges[static_cast<std::size_t>(index)]);
}

void OVNDeviceSettings::chooseAudioDevice(int index)
{
    const std::vector<CaptureDeviceRef>& devices = selection_.audioDevices();
    if (index >= 0 && index < static_cast<int>(devices.size()))
        selection_.setSelectedAudioDevice(devices[static_cast<std::size_t>(index)]);
}

// The formats belong to the selected microphone, so without one there is nothing to choose from
// and the call is ignored.
void OVNDeviceSettings::chooseAudioFormat(int index)
{
    const CaptureDeviceRef device = selection_.selectedAudioDevice();
    if (device && index >= 0 && index < static_cast<int>(device->formats().size()))
        selection_.setSelectedAudioFormat(device->formats()[static_cast<std::size_t>(index)]);
}

} // namespace vistrel
