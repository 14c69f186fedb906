/*
 * Gives a slider a child object that turns knob positions into values and words, and values back
 * into positions. The child is found again by searching the slider's direct children, so no
 * separate table is kept. Attaching a reading and each later valueChanged both end in announce().
 */
#include "Widgets/SliderReading.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QLocale>

#include <cmath>

namespace vistrel {

SliderReading::SliderReading(QAbstractSlider* slider, Value value, Text text)
    : QObject(slider)
    , slider_(slider)
    , value_(std::move(value))
    , text_(std::move(text))
{
    setObjectName(QStringLiteral("sliderReading"));
    connect(slider, &QAbstractSlider::valueChanged, this, [slider] { announce(slider); });
}

void SliderReading::attach(QAbstractSlider* slider, Value value, Text text)
{
    // The old reading goes first, and its valueChanged connection with it, so find() meets just
    // one.
    delete find(slider);
    new SliderReading(slider, std::move(value), std::move(text));
    announce(slider);
}

void SliderReading::attach(QAbstractSlider* slider, Text text)
{
    attach(
        slider, [](int position) { return double(position); }, std::move(text));
}

SliderReading::Text SliderReading::numberWithUnit(int decimals, const QString& unit)
{
    return [decimals, unit](double value) {
        // A value a rounding error below zero reads "0.0", not "-0.0".
        const bool zero = std::abs(value) < 0.5 * std::pow(10.0, -decimals);
        // With one decimal the limit is 0.05, so -0.04 is shown as zero.
        return QLocale().toString(zero ? 0.0 : value, 'f', decimals) + unit;
    };
}

SliderReading* SliderReading::find(const QAbstractSlider* slider)
{
    return slider ? slider->findChild<SliderReading*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

const SliderReading* SliderReading::of(const QAbstractSlider* slider)
{
    return find(slider);
}

void SliderReading::announce(QAbstractSlider* slider)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(slider, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

int SliderReading::positionOf(double value) const
{
    // The values rise with the position: halve the range down to the two positions around it.
    int low = slider_->minimum();
    int high = slider_->maximum();
    // For values of position / 10 over 0 to 10, seeking 0.34 narrows to 0-5, 2-5, 3-5, then 3-4,
    // and 3 is closer.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (value_(middle) < value ? low : high) = middle;
    }
    // A tie goes to the lower position; a value beyond either end gives that end.
    return std::abs(value_(low) - value) <= std::abs(value_(high) - value) ? low : high;
}

} // namespace vistrel
