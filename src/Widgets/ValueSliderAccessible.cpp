/*
 * Presents a QSlider to assistive technology as text and as a number that can be read and set.
 * Each query looks up the slider's SliderReading afresh, so a reading attached or replaced later
 * takes effect at once. Values go out through valueAt() and come back in through positionOf().
 */
#include "Widgets/ValueSliderAccessible.h"

#include "Widgets/SliderReading.h"

#include <QSlider>

namespace vistrel {

ValueSliderAccessible::ValueSliderAccessible(QAbstractSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
}

void ValueSliderAccessible::installFactory()
{
    // The static's initializer runs once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* slider = qobject_cast<QSlider*>(object))
                return new ValueSliderAccessible(slider);
            // Null leaves the object to the other factories and Qt's own interfaces.
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

QAbstractSlider* ValueSliderAccessible::slider() const
{
    return static_cast<QAbstractSlider*>(widget());
}

double ValueSliderAccessible::valueAt(int position) const
{
    const SliderReading* reading = SliderReading::of(slider());
    return reading ? reading->value(position) : double(position);
}

void* ValueSliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*: the value interface is the second base,
    // and its address differs from that of the whole object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ValueSliderAccessible::text(QAccessible::Text t) const
{
    const SliderReading* reading = SliderReading::of(slider());
    // A description without a reading falls through to the widget's own.
    if (t == QAccessible::Value || (t == QAccessible::Description && reading))
        return reading ? reading->text(slider()->value()) : QString::number(slider()->value());
    return QAccessibleWidget::text(t);
}

QVariant ValueSliderAccessible::currentValue() const
{
    return valueAt(slider()->value());
}

void ValueSliderAccessible::setCurrentValue(const QVariant& value)
{
    const SliderReading* reading = SliderReading::of(slider());
    slider()->setValue(reading ? reading->positionOf(value.toDouble()) : qRound(value.toDouble()));
}

QVariant ValueSliderAccessible::maximumValue() const
{
    return valueAt(slider()->maximum());
}

QVariant ValueSliderAccessible::minimumValue() const
{
    return valueAt(slider()->minimum());
}

QVariant ValueSliderAccessible::minimumStepSize() const
{
    const int from = slider()->minimum();
    // The step is measured at the low end, since a curved scale has no single step size. Capping
    // at the maximum keeps the second position within the range.
    return valueAt(std::min(from + slider()->singleStep(), slider()->maximum())) - valueAt(from);
}

} // namespace vistrel
