#pragma once

#include <QWidget>

class QToolButton;

namespace vistrel {

// A pair of small up/down arrows that steps an integer between limits, held down to repeat:
// the companion of a text field that shows the value. GUI thread only.
class OVNStepper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit OVNStepper(QWidget* parent = nullptr);

    int value() const { return value_; }
    // Clamped to minimum()…maximum(); emits valueChanged only on a real change.
    void setValue(int value);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);

    QSize sizeHint() const override;

signals:
    void valueChanged(int value);

private:
    QToolButton* up_;
    QToolButton* down_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 99;
};

} // namespace vistrel
