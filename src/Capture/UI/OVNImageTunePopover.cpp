/*
 * Builds a popup holding a white-balance temperature slider and an automatic checkbox, and reports
 * its showing and closing to an optional delegate. Opening sends popoverWillShow, sizes and places
 * the frame, then sends popoverDidShow. Closing asks popoverShouldClose first, then sends
 * popoverWillClose, and popoverDidClose follows from the hide event.
 */
#include "Capture/UI/OVNImageTunePopover.h"

#include "Capture/UI/OVNValueSlider.h"
#include "Platform/Desktop/Resources.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

namespace vistrel {

OVNImageTunePopover::OVNImageTunePopover(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , icon_(new QLabel(this))
    , title_(new QLabel(tr("WB Temp"), this))
    , sliderWbTemp_(new OVNValueSlider(Qt::Horizontal, this))
    , btnWbAuto_(new QCheckBox(tr("Auto"), this))
{
    setObjectName(QStringLiteral("popImageTune"));
    setAccessibleName(tr("Image Tune"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QGridLayout(this);
    icon_->setPixmap(QPixmap::fromImage(Resources::image(QStringLiteral("tip_wbtemp.png"), QSize(24, 24))));
    title_->setObjectName(QStringLiteral("labelWbTemp"));
    layout->addWidget(icon_, 0, 0);
    layout->addWidget(title_, 0, 1);
    layout->addWidget(btnWbAuto_, 0, 2, Qt::AlignRight);
    layout->addWidget(sliderWbTemp_, 1, 0, 1, 3);
    sliderWbTemp_->setObjectName(QStringLiteral("sliderWbTemp"));
    sliderWbTemp_->setAccessibleName(tr("WB Temp"));
    sliderWbTemp_->setToolTip(tr("WB Temp"));
    sliderWbTemp_->setMinimumWidth(220);
    sliderWbTemp_->setValueRange(2800, 6500, 10);
    // Disabled, the slider stands for a camera without the control: it has no temperature to read.
    sliderWbTemp_->setReading([this, kelvin = SliderReading::numberWithUnit(0, QStringLiteral(" K"))](double value) {
        return sliderWbTemp_->isEnabled() ? kelvin(value) : tr("Not available");
    });
    btnWbAuto_->setObjectName(QStringLiteral("btnWbAuto"));
    btnWbAuto_->setAccessibleName(tr("Auto White Balance"));
    btnWbAuto_->setToolTip(tr("Auto White Balance"));
}

// Disabling the slider also turns its reading into "Not available", since the reading checks
// isEnabled().
void OVNImageTunePopover::setAdjustable(bool adjustable)
{
    // The element type is spelled out because the pointers have different classes and none could
    // be deduced.
    for (QWidget* part : std::initializer_list<QWidget*> { icon_, title_, sliderWbTemp_, btnWbAuto_ })
        part->setEnabled(adjustable);
}

void OVNImageTunePopover::showRelativeToRect(const QRect& globalRect)
{
    if (delegate_)
        delegate_->popoverWillShow(this);
    // Must precede the move, which centres the frame using its final height.
    adjustSize();
    // QRect::right() is left + width - 1, so a rect at x 100, 40 wide, gives 139 and the popup
    // starts at 140.
    move(globalRect.right() + 1, globalRect.center().y() - height() / 2);
    show();
    if (delegate_)
        delegate_->popoverDidShow(this);
}

void OVNImageTunePopover::closeEvent(QCloseEvent* event)
{
    // A refusal keeps the popup open, and popoverWillClose is not sent.
    if (delegate_ && !delegate_->popoverShouldClose(this)) {
        event->ignore();
        return;
    }
    if (delegate_)
        delegate_->popoverWillClose(this);
    QFrame::closeEvent(event);
}

// Runs for a plain hide() too, so popoverDidClose can arrive without popoverWillClose before it.
void OVNImageTunePopover::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (delegate_)
        delegate_->popoverDidClose(this);
}

} // namespace vistrel
