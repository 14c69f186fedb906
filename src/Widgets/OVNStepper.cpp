/*
 * Steps a bounded integer with two stacked arrow buttons. The arrows and setRange() both go
 * through setValue(), which clamps, stores and signals.
 */
#include "Widgets/OVNStepper.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vistrel {

namespace {
QToolButton* makeArrow(Qt::ArrowType arrow, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // A held arrow emits clicked repeatedly, first after 400 ms and then every 80 ms.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(80);
    button->setFixedSize(18, 11);
    // Clicking an arrow leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}
} // namespace

OVNStepper::OVNStepper(QWidget* parent)
    : QWidget(parent)
    , up_(makeArrow(Qt::UpArrow, tr("Increase"), this))
    , down_(makeArrow(Qt::DownArrow, tr("Decrease"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { setValue(value_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setValue(value_ - 1); });
}

void OVNStepper::setValue(int value)
{
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_)
        return;
    // Stored before the signal, so a slot that calls value() reads the new number.
    value_ = value;
    emit valueChanged(value_);
}

void OVNStepper::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    // std::clamp needs ordered limits: a range of 5 to 2 becomes 5 to 5.
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

QSize OVNStepper::sizeHint() const
{
    return { 18, 22 };
}

} // namespace vistrel
