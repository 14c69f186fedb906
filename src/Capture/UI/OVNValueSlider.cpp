/*
 * Maps the integer positions of a QSlider onto real values, position p standing for minimum_ + p *
 * step_, and keeps no separate copy of the value. Moves by the user arrive through valueChanged,
 * are snapped while dragging, and leave as floatValueChanged. Moves by code go through
 * setFloatValue, which blocks that path, so they raise no report unless the caller emits one, as
 * resetByUser does.
 */
#include "Capture/UI/OVNValueSlider.h"

#include "Capture/UI/ValueSnap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <cmath>

namespace vistrel {

OVNValueSlider::OVNValueSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    connect(this, &QSlider::valueChanged, this, [this] {
        // isSliderDown() holds only during a drag. The correction runs with signals blocked, so
        // this handler is not entered again, and the report below carries the corrected value
        // once.
        if (isSliderDown()) {
            const double snapped = snappedToMultiple(floatValue(), snapInterval_, snapTolerance_);
            if (snapped != floatValue())
                setFloatValue(snapped);
        }
        emit floatValueChanged(floatValue());
    });
}

void OVNValueSlider::setValueRange(double minimum, double maximum, double step)
{
    // Read before the members change, because the position means this value only under the old
    // minimum and step.
    const double value = floatValue();
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    step_ = step > 0 ? step : 1;
    // A smaller range can move the knob, which would otherwise be reported as a user's change.
    const QSignalBlocker blocker(this);
    // A range of 0 to 1 in steps of 0.01 gives positions 0 to 100, and a page step of 10.
    setRange(0, static_cast<int>(std::lround((maximum_ - minimum_) / step_)));
    setPageStep(std::max(1, QSlider::maximum() / 10));
    setFloatValue(value);
}

double OVNValueSlider::floatValue() const
{
    return valueAt(value());
}

double OVNValueSlider::valueAt(int position) const
{
    return minimum_ + position * step_;
}

void OVNValueSlider::setFloatValue(double value)
{
    {
        const QSignalBlocker blocker(this);
        // Rounds to the nearest step; QSlider holds positions outside the range at its ends.
        setValue(static_cast<int>(std::lround((value - minimum_) / step_)));
    }
    // The blocked signals kept the move from screen readers.
    SliderReading::announce(this);
}

void OVNValueSlider::setReading(SliderReading::Text text, std::function<double(double)> toUnit)
{
    SliderReading::attach(
        this, [this, toUnit = std::move(toUnit)](int position) { return toUnit(valueAt(position)); }, std::move(text));
}

void OVNValueSlider::setPageStepValue(double value)
{
    // Depends on step_, and setValueRange sets its own page step, so this has to follow it.
    setPageStep(std::max(1, static_cast<int>(std::lround(value / step_))));
}

void OVNValueSlider::setSnap(double interval, double tolerance)
{
    snapInterval_ = interval;
    snapTolerance_ = tolerance;
}

void OVNValueSlider::setResetValue(double value)
{
    resetValue_ = value;
}

void OVNValueSlider::resetByUser()
{
    if (!resetValue_)
        return;
    setFloatValue(*resetValue_);
    // setFloatValue was silent, so the change is reported here, even when the knob was already
    // there.
    emit floatValueChanged(floatValue());
}

void OVNValueSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!resetValue_ || event->button() != Qt::LeftButton) {
        QSlider::mouseDoubleClickEvent(event);
        return;
    }
    resetByUser();
    event->accept();
}

bool OVNValueSlider::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Accepting the override makes Qt deliver the key as an ordinary press instead of
            // firing a shortcut. Combinations with Ctrl, Shift or Alt are left to the base class;
            // the keypad flag doesn't count.
            if (!(key->modifiers() & ~Qt::KeypadModifier)) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QSlider::event(event);
}

} // namespace vistrel
