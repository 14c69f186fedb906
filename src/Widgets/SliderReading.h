#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractSlider;

namespace vistrel {

// What a slider's knob position means to someone who cannot see the slider: the value in the
// unit the user thinks in (a zoom factor, degrees, EV stops) and the words for it ("1.4×", "0°",
// "0.0 EV"). The slider's accessible face reports them instead of the raw position. The slider
// owns its reading. GUI thread only.
class SliderReading : public QObject {
    Q_OBJECT
public:
    // The value at a knob position; it must not fall as the position rises.
    using Value = std::function<double(int position)>;
    using Text = std::function<QString(double value)>;

    // Replaces the slider's reading.
    static void attach(QAbstractSlider* slider, Value value, Text text);
    // The same value as the position, in words.
    static void attach(QAbstractSlider* slider, Text text);
    // A number in the user's language with its unit ("1,4×" in German).
    static Text numberWithUnit(int decimals, const QString& unit);
    // Null for a slider without one.
    static const SliderReading* of(const QAbstractSlider* slider);
    // Tells screen readers that the slider's words changed. A change through setValue() with
    // signals on does it by itself; a slider that moves its knob with signals blocked calls this.
    static void announce(QAbstractSlider* slider);

    double value(int position) const { return value_(position); }
    QString text(int position) const { return text_(value_(position)); }
    // The knob position whose value is closest to `value`.
    int positionOf(double value) const;

private:
    SliderReading(QAbstractSlider* slider, Value value, Text text);
    static SliderReading* find(const QAbstractSlider* slider);

    QAbstractSlider* slider_;
    Value value_;
    Text text_;
};

} // namespace vistrel
