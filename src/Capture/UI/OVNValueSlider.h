#pragma once

#include "Widgets/SliderReading.h"

#include <QSlider>

#include <functional>
#include <optional>

namespace vistrel {

// A slider over a range of real numbers in fixed steps (zoom 0...1, brightness in EV stops,
// rotation in degrees, white balance in kelvin). GUI thread only.
class OVNValueSlider : public QSlider {
    Q_OBJECT
public:
    explicit OVNValueSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setValueRange(double minimum, double maximum, double step);
    double minimumValue() const { return minimum_; }
    double maximumValue() const { return maximum_; }
    double floatValue() const;
    // The value at a knob position.
    double valueAt(int position) const;
    // Moves the knob without reporting a change.
    void setFloatValue(double value);
    // How far Page Up and Page Down move the knob, in the slider's units.
    void setPageStepValue(double value);
    // While the pointer drags the knob, it jumps to a multiple of `interval` within `tolerance`
    // (keys and the wheel step exactly, so that a value next to a multiple can still be had).
    void setSnap(double interval, double tolerance);
    // A double-click on the slider moves the knob to this value and reports it.
    void setResetValue(double value);
    // Moves the knob to the reset value as the user would, reporting the change.
    void resetByUser();
    // What screen readers hear for the value, which `toUnit` turns into the unit the text
    // speaks (the zoom slider's 0...1 into a factor).
    void setReading(
        SliderReading::Text text, std::function<double(double)> toUnit = [](double value) { return value; });

signals:
    // The user moved the knob.
    void floatValueChanged(double value);

protected:
    // The slider's own keys win over the window's shortcuts while it has the focus.
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double minimum_ = 0;
    double maximum_ = 1;
    double step_ = 0.01;
    double snapInterval_ = 0;
    double snapTolerance_ = 0;
    std::optional<double> resetValue_;
};

} // namespace vistrel
