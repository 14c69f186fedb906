/*
 * Builds the capture window's bottom row of buttons and the recording time label inside a host
 * widget. The constructor adds them to the host's layout in display order and gives each control
 * an action name. The record and self-timer buttons only show a state set from outside, while the
 * fill-screen button also loads and stores its own setting. The time label starts hidden, and
 * setRecTimeOpacity() restyles it.
 */
#include "Capture/UI/CaptureBottomToolbar.h"

#include "Capture/UI/CaptureToolbarControls.h"
#include "Core/Settings.h"
#include "Widgets/LabelReading.h"
#include "Widgets/OVNHoverButton.h"
#include "Widgets/OVNHoverOnOffButton.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>

namespace vistrel {

namespace {
const QString kFillScreen = QStringLiteral("cameraFillScreen");

// Needs a layout on the host, which the constructor ensures before the first call. The host is the
// button's parent and deletes it, so the returned pointer is not to be deleted.
template <typename Button>
Button* makeButton(
    QWidget* host, const QString& objectName, const QString& image, const QString& name, const QString& action)
{
    auto* button = new Button(host);
    nameControl(button, objectName, name, action);
    setButtonImage(button, image);
    host->layout()->addWidget(button);
    return button;
}
} // namespace

CaptureBottomToolbar::CaptureBottomToolbar(QWidget* host)
    : QObject(host)
    , host_(host)
{
    // A layout the host already has is kept and added to; a new one installs itself on the host.
    if (!host->layout())
        new QBoxLayout(QBoxLayout::LeftToRight, host);
    btnDevice_ = makeButton<OVNHoverButton>(host, QStringLiteral("btnDevice"), QStringLiteral("button_device.png"),
        tr("Device Settings"), QStringLiteral("changeDevice"));
    btnRecord_ = makeButton<OVNHoverButton>(host, QStringLiteral("btnRecord"), QStringLiteral("button_recordstart.png"),
        tr("Record"), QStringLiteral("changeRecord"));
    // Shows "on" while recording; the controller sets it, a click does not.
    btnRecord_->setOnOffMode(true);
    btnRecord_->setCheckable(true);
    // Replaces the single image set by makeButton() with a start and stop pair.
    setButtonImage(btnRecord_, QStringLiteral("button_recordstart.png"), QStringLiteral("button_recordstop.png"));

    recTime_ = new QLabel(host);
    // Shares its action name with the record button, so both stand for the same command.
    nameControl(recTime_, QStringLiteral("recTime"), tr("Recording Time"), QStringLiteral("changeRecord"));
    setLabelReading(recTime_, QStringLiteral("00:00:00"));
    recTime_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setRecTimeOpacity(1.0);
    // A hidden widget takes no room in a box layout, so the buttons after it move up until it is
    // shown.
    recTime_->hide();
    host->layout()->addWidget(recTime_);

    btnSnapshot_ = makeButton<OVNHoverButton>(host, QStringLiteral("btnSnapshot"),
        QStringLiteral("button_snapshoot.png"), tr("Snapshot"), QStringLiteral("makeStillSnap"));
    btnFreeze_ = makeButton<OVNHoverOnOffButton>(host, QStringLiteral("btnFreeze"), QStringLiteral("button_freeze.png"),
        tr("Freeze"), QStringLiteral("changeFreeze"));
    btnSelfTimer_ = makeButton<OVNHoverButton>(host, QStringLiteral("btnSelfTimer"),
        QStringLiteral("button_selftimer.png"), tr("Self Timer"), QStringLiteral("showSelfTimer"));
    // "On" while the interval window is open; the controller keeps it in step with the window.
    btnSelfTimer_->setOnOffMode(true);
    btnSelfTimer_->setCheckable(true);
    btnFlipH_ = makeButton<OVNHoverOnOffButton>(host, QStringLiteral("btnFlipH"), QStringLiteral("button_fliph.png"),
        tr("Flip Horizontal"), QStringLiteral("changeFlipH"));
    btnFlipV_ = makeButton<OVNHoverOnOffButton>(host, QStringLiteral("btnFlipV"), QStringLiteral("button_flipv.png"),
        tr("Flip Vertical"), QStringLiteral("changeFlipV"));
    btnFillScreen_ = makeButton<OVNHoverOnOffButton>(host, QStringLiteral("btnFillScreen"),
        QStringLiteral("button_fillscreen.png"), tr("Fill Screen"), QStringLiteral("changeFillScreen"));
    btnAutoFocus_ = makeButton<OVNHoverButton>(host, QStringLiteral("btnAutoFocus"),
        QStringLiteral("button_autofocus.png"), tr("Auto Focus"), QStringLiteral("changeAutoFocus"));
    btnImageTune_ = makeButton<OVNHoverButton>(host, QStringLiteral("btnImageTune"),
        QStringLiteral("button_imagetune.png"), tr("Image Tune"), QStringLiteral("showPopupImageTune"));
    // The stretch takes the spare room at the end and keeps the controls together at the start. A
    // host with another kind of layout goes without it.
    if (auto* box = qobject_cast<QBoxLayout*>(host->layout()))
        box->addStretch(1);

    // The setting binding: the button shows and stores "cameraFillScreen".
    btnFillScreen_->setChecked(settingBool(kFillScreen));
    // Connected after the stored value has been applied, so loading it does not write it back.
    // Later changes are saved whether they come from a click or from code.
    connect(btnFillScreen_, &QAbstractButton::toggled, this, [](bool on) { setSettingObject(kFillScreen, on); });
}

void CaptureBottomToolbar::setRecTimeOpacity(double opacity)
{
    recTimeOpacity_ = opacity;
    // The whole style is replaced on each call, which is why the colour and weight are repeated.
    // An opacity of 0.25 gives "rgba(208, 2, 27, 0.25)".
    recTime_->setStyleSheet(QStringLiteral("color: rgba(208, 2, 27, %1); font-weight: bold;").arg(opacity));
}

} // namespace vistrel
