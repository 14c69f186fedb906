#pragma once

#include "Capture/DeviceSelection.h"

#include <QDialog>

#include <memory>

namespace Ui {
class OVNDeviceSettings;
}

namespace vistrel {

class CaptureDeviceRegistry;
class TimerFactory;

// The device settings window: shows the device selection (cameras, microphones, formats,
// frame rates) in its lists and the stored choices beside it: the movie quality, the
// power-line frequency, the interface language and the save folder. Shown modally by the
// camera controller: "Start Preview" ends it with 1, "Close" with 0. Everything runs on the
// GUI thread.
class OVNDeviceSettings : public QDialog {
    Q_OBJECT
public:
    // Over the process's device registry, Qt timers and the UVC format cache.
    explicit OVNDeviceSettings(QWidget* parent = nullptr);
    OVNDeviceSettings(CaptureDeviceRegistry& registry, TimerFactory& timers,
        DeviceSelection::UVCFormatSource uvcFormats, QWidget* parent = nullptr);
    ~OVNDeviceSettings() override;

    DeviceSelection& selection() { return selection_; }
    const DeviceSelection& selection() const { return selection_; }

public slots:
    void clickStartPreview();
    void clickClose();
    // A folder chooser over the window; the chosen folder is stored under "saveLocation".
    void clickChooseLocation();
    void languageChanged();

private:
    void setupUi();
    void updateControls();
    void chooseVideoDevice(int index);
    void chooseVideoFormat(int index);
    void chooseFrameRate(int index);
    void chooseAudioDevice(int index);
    void chooseAudioFormat(int index);

    DeviceSelection selection_;
    std::unique_ptr<Ui::OVNDeviceSettings> ui_;
};

} // namespace vistrel
