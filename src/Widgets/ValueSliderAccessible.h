#pragma once

#include <QAccessibleWidget>

class QAbstractSlider;

namespace vistrel {

// The accessible face of every slider: its value and value text come from the slider's
// SliderReading ("Zoom", "1.4×" rather than "Zoom", 15), and the text is its description too,
// which is how the desktop's accessibility bus hands it to a screen reader. A slider without a
// reading reports its position. GUI thread only.
class ValueSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueSliderAccessible(QAbstractSlider* slider);

    // Puts this interface in front of Qt's for every QSlider made afterwards.
    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QAbstractSlider* slider() const;
    double valueAt(int position) const;
};

} // namespace vistrel
