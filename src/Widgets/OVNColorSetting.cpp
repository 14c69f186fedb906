/*
 * Keeps five colour wells and an opacity slider in step with the stored settings, and shares one
 * colour chooser among the wells. A user's edit goes from the chooser or slider into the settings
 * and then through changeColor() to the main window and the colorChanged() signal. activeWell_
 * says which well the chooser edits. Where the code itself moves the chooser or the slider, it
 * blocks their signals, so that a value just read is not stored again as an edit.
 */
#include "Widgets/OVNColorSetting.h"

#include "Core/Settings.h"
#include "Core/SettingsDefaults.h"
#include "Widgets/OVNColorWell.h"
#include "Widgets/SliderReading.h"

#include "ui_OVNColorSetting.h"

#include <QColorDialog>
#include <QLabel>

#include <QSignalBlocker>
#include <algorithm>

#include <cmath>

namespace vistrel {

namespace {
const QString kToolbarAlpha = QStringLiteral("appToolbarAlpha");
}

OVNColorSetting::OVNColorSetting(QWidget* mainWindow, QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::OVNColorSetting>())
    , mainWindow_(mainWindow)
    , colorPanel_(new QColorDialog(this))
{
    ui_->setupUi(this);
    colorPanel_->setObjectName(QStringLiteral("colorPanel"));
    // A panel that edits the active well live, as long as it is open.
    colorPanel_->setOptions(
        QColorDialog::ShowAlphaChannel | QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    colorPanel_->setModal(false);
    connect(colorPanel_, &QColorDialog::currentColorChanged, this, &OVNColorSetting::colorPanelChanged);
    // Switching the well off raises toggled(false), and wellToggled() then clears activeWell_.
    connect(colorPanel_, &QDialog::finished, this, [this] {
        if (activeWell_)
            activeWell_->deactivate();
    });

    for (OVNColorWell* well : colorWells())
        connect(well, &OVNColorWell::toggled, this, [this, well](bool active) { wellToggled(well, active); });
    connect(ui_->appToolbarAlpha, &QSlider::valueChanged, this, &OVNColorSetting::toolbarAlphaChanged);
    SliderReading::attach(ui_->appToolbarAlpha, [](double percent) { return tr("%1 %").arg(percent); });
    connect(
        ui_->btnResetDefaults, &QPushButton::clicked, this, [this] { resetDefaultsClicked(ui_->btnResetDefaults); });
    connect(this, &QDialog::finished, this, &OVNColorSetting::windowWillClose);
    loadSettings();
}

OVNColorSetting::~OVNColorSetting() = default;

std::array<OVNColorWell*, OVNColorSetting::kWellCount> OVNColorSetting::colorWells() const
{
    return { ui_->backgroundColor, ui_->selectedButtonColor, ui_->pushInButtonColor, ui_->horverBorderColor,
        ui_->appToolbarColor };
}

// Returns null for a key that no well is named after; the slider is not searched.
OVNColorWell* OVNColorSetting::colorWell(const QString& key) const
{
    for (OVNColorWell* well : colorWells()) {
        if (well->objectName() == key)
            return well;
    }
    return nullptr;
}

QSlider* OVNColorSetting::toolbarAlphaSlider() const
{
    return ui_->appToolbarAlpha;
}

QPushButton* OVNColorSetting::resetDefaultsButton() const
{
    return ui_->btnResetDefaults;
}

void OVNColorSetting::loadSettings()
{
    for (OVNColorWell* well : colorWells()) {
        if (const std::optional<QColor> color = settingColor(well->objectName()))
            well->setColor(*color);
    }
    // Clamped before scaling, so a stored 1.7 shows as 100, and a value that does not convert to a
    // number shows as 0. Rounding matters because 0.29 * 100 falls just under 29 in floating point
    // and would be cut to 28.
    const int percent = int(std::lround(std::clamp(settingObject(kToolbarAlpha).toDouble(), 0.0, 1.0) * 100));
    const QSignalBlocker quiet(ui_->appToolbarAlpha);
    ui_->appToolbarAlpha->setValue(percent);
    // With the slider's signals blocked, toolbarAlphaChanged() does not run, so the reading and
    // the percent text are updated explicitly.
    SliderReading::announce(ui_->appToolbarAlpha);
    ui_->textToolbarAlpha->setText(tr("%1 %").arg(percent));
    if (activeWell_) {
        const QSignalBlocker quietPanel(colorPanel_);
        colorPanel_->setCurrentColor(activeWell_->color());
    }
}

void OVNColorSetting::changeColor(QObject*)
{
    // The QPointer turns null when the main window is destroyed, so this dialog may outlive it;
    // colorChanged() is emitted either way.
    if (mainWindow_) {
        if (const std::optional<QColor> background = settingColor(QStringLiteral("backgroundColor"))) {
            QPalette palette = mainWindow_->palette();
            palette.setColor(QPalette::Window, *background);
            mainWindow_->setPalette(palette);
        }
        mainWindow_->update();
    }
    emit colorChanged();
}

void OVNColorSetting::resetDefaultsClicked(QObject*)
{
    // The settings are written first and the controls then read back from them, so wells, slider
    // and chooser show what was stored. changeColor() runs once, after all six keys are in place.
    const QVariantMap defaults = defaultSettings();
    for (OVNColorWell* well : colorWells())
        setSettingObject(well->objectName(), defaults.value(well->objectName()));
    setSettingObject(kToolbarAlpha, defaults.value(kToolbarAlpha));
    loadSettings();
    changeColor(nullptr);
}

void OVNColorSetting::wellToggled(OVNColorWell* well, bool active)
{
    if (!active) {
        // The chooser stays open, editing nothing, as a colour panel does.
        if (well == activeWell_)
            activeWell_ = nullptr;
        return;
    }
    // With the new target already in place, the deactivate() calls below re-enter this method with
    // active false, do not match activeWell_ and so leave it alone.
    activeWell_ = well;
    for (OVNColorWell* other : colorWells()) {
        if (other != well)
            other->deactivate();
    }
    {
        // Unblocked, setCurrentColor() could emit currentColorChanged and write the well's own
        // colour back to the settings.
        const QSignalBlocker quiet(colorPanel_);
        colorPanel_->setCurrentColor(well->color());
    }
    colorPanel_->setWindowTitle(well->accessibleName());
    colorPanel_->show();
    colorPanel_->raise();
}

void OVNColorSetting::colorPanelChanged(const QColor& color)
{
    // The chooser can be open without a target; its edits then change nothing.
    if (!activeWell_)
        return;
    activeWell_->setColor(color);
    setSettingColor(activeWell_->objectName(), color);
    changeColor(activeWell_);
}

void OVNColorSetting::toolbarAlphaChanged(int percent)
{
    ui_->textToolbarAlpha->setText(tr("%1 %").arg(percent));
    // The slider counts in percent while the setting is a fraction: 45 is stored as 0.45, the
    // inverse of the scaling in loadSettings().
    setSettingDouble(kToolbarAlpha, percent / 100.0);
    changeColor(ui_->appToolbarAlpha);
}

void OVNColorSetting::windowWillClose()
{
    // deactivate() clears activeWell_ through wellToggled(), so a flag remembers for the check
    // after the loop that a well was active.
    bool wasActive = false;
    for (OVNColorWell* well : colorWells()) {
        if (well->isActive()) {
            well->deactivate();
            wasActive = true;
        }
    }
    if (wasActive)
        colorPanel_->hide();
}

} // namespace vistrel
