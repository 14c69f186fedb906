/*
 * Fills the host widget with a column of zoom, brightness and rotation controls. The constructor
 * makes them through small helpers that parent each one to the host, name it and add it to the
 * host's layout, so the order of the calls is the order of the controls. Slider moves and clicks
 * are left to whoever connects to the controls; the one event handled here is a double-click on
 * the rotation icon.
 */
#include "Capture/UI/CaptureLeftToolbar.h"

#include "Capture/UI/CaptureToolbarControls.h"
#include "Capture/UI/OVNValueSlider.h"
#include "Capture/VideoRenderer.h"
#include "Platform/Desktop/Resources.h"
#include "Widgets/OVNHoverButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace vistrel {

namespace {
// Needs a host that already has a layout. setAlignment has to follow addWidget, because it looks
// the widget up among the layout's items and has no effect on one that is not there yet.
OVNHoverButton* makeButton(
    QWidget* host, const QString& objectName, const QString& image, const QString& name, const QString& action)
{
    auto* button = new OVNHoverButton(host);
    nameControl(button, objectName, name, action);
    setButtonImage(button, image);
    host->layout()->addWidget(button);
    host->layout()->setAlignment(button, Qt::AlignHCenter);
    return button;
}

OVNValueSlider* makeSlider(QWidget* host, const QString& objectName, const QString& name, const QString& action,
    double minimum, double maximum, double step)
{
    auto* slider = new OVNValueSlider(Qt::Vertical, host);
    nameControl(slider, objectName, name, action);
    slider->setValueRange(minimum, maximum, step);
    slider->setFloatValue(0);
    slider->setMinimumHeight(90);
    host->layout()->addWidget(slider);
    host->layout()->setAlignment(slider, Qt::AlignHCenter);
    return slider;
}

QLabel* addIcon(QWidget* host, const QString& image, const QString& name)
{
    auto* label = new QLabel(host);
    label->setPixmap(QPixmap::fromImage(Resources::image(image, QSize(20, 20))));
    label->setToolTip(name);
    label->setAccessibleName(name);
    host->layout()->addWidget(label);
    host->layout()->setAlignment(label, Qt::AlignHCenter);
    return label;
}

// Where a quarter turn catches the knob, in degrees either side.
constexpr double kQuarterTurnSnap_deg = 3;
} // namespace

CaptureLeftToolbar::CaptureLeftToolbar(QWidget* host)
    : QObject(host)
    , host_(host)
{
    // A layout the host brought along is kept. The helpers use host->layout() unchecked, so one
    // must exist before the first of them runs.
    if (!host->layout())
        new QBoxLayout(QBoxLayout::TopToBottom, host);
    btnZoomIn_ = makeButton(host, QStringLiteral("btnZoomIn"), QStringLiteral("button_zoomin.png"), tr("Zoom In"),
        QStringLiteral("updateZoomRequest"));
    sliderZoom_
        = makeSlider(host, QStringLiteral("sliderZoom"), tr("Zoom"), QStringLiteral("changeZoomScale"), 0, 1, 0.01);
    btnZoomOut_ = makeButton(host, QStringLiteral("btnZoomOut"), QStringLiteral("button_zoomout.png"), tr("Zoom Out"),
        QStringLiteral("updateZoomRequest"));
    addIcon(host, QStringLiteral("tip_brightness.png"), tr("Brightness"));
    sliderBrightness_ = makeSlider(
        host, QStringLiteral("sliderBrightness"), tr("Brightness"), QStringLiteral("changeExposure"), -2, 2, 0.1);
    iconRotate_ = addIcon(host, QStringLiteral("tip_rotate.png"), tr("Rotate"));
    sliderRotate_
        = makeSlider(host, QStringLiteral("sliderRotate"), tr("Rotate"), QStringLiteral("changeRotate"), -180, 180, 1);
    // Page Up and Page Down turn by a quarter, a drag catches at the quarters, and a double-click
    // on the slider or its icon turns the picture upright again.
    sliderRotate_->setPageStepValue(90);
    // With 3 degrees either side, a drag to 88 catches at 90, while one to 80 stays at 80.
    sliderRotate_->setSnap(90, kQuarterTurnSnap_deg);
    sliderRotate_->setResetValue(0);
    iconRotate_->installEventFilter(this);
    sliderZoom_->setReading(SliderReading::numberWithUnit(1, QStringLiteral("×")), VideoRenderer::magnificationFor);
    sliderBrightness_->setReading(SliderReading::numberWithUnit(1, QStringLiteral(" EV")));
    sliderRotate_->setReading(SliderReading::numberWithUnit(0, QStringLiteral("°")));
    // The stretch takes the spare height below the controls; a host layout that is not a box goes
    // without it.
    if (auto* box = qobject_cast<QBoxLayout*>(host->layout()))
        box->addStretch(1);
}

bool CaptureLeftToolbar::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent.
    // Returning true ends the event here.
    if (watched == iconRotate_ && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        sliderRotate_->resetByUser();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vistrel
