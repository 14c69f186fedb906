/*
 * Checks what assistive software learns from a slider. With a reading attached, the interface
 * speaks in the reading's units and words, and a value set through it is turned back into a knob
 * position; without one it reports the bare position. The last test listens to Qt's accessibility
 * events to see that changes are announced. Each test installs the faces itself, so it can run
 * alone.
 */
#include "Widgets/AccessibleFaces.h"
#include "Widgets/SliderReading.h"

#include "support/WaitUntil.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vistrel {
namespace {

// Qt owns the returned interface, so callers must not delete it. An ASSERT cannot be used in a
// function that returns a value, which is why callers check the pointer again before using it.
QAccessibleInterface* faceOf(QSlider& slider)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&slider);
    EXPECT_TRUE(face && face->valueInterface());
    return face;
}

// A slider with a reading reports the reading's value, range and words, and a value set
// through the accessibility interface moves the knob to the nearest position.
TEST(ValueSliderAccessibleTest, ReportsTheReadingOfThePosition)
{
    installAccessibleFaces();
    struct Case {
        const char* name;
        int minimum;
        int maximum;
        SliderReading::Value value;
        SliderReading::Text text;
        int position;
        QString words;
        double asValue;
        double setTo;
        int positionSet;
    };
    // The scale is exponential, from 1 at position 0 to 8 at position 100. Position 15 gives 2 to
    // the power 0.45, about 1.37, shown as 1.4×.
    const auto zoom = [](int position) { return std::pow(2.0, 3.0 * position / 100.0); };
    const Case cases[] = {
        { "zoom", 0, 100, zoom, [](double f) { return QString::number(f, 'f', 1) + QStringLiteral("×"); }, 15,
            QStringLiteral("1.4×"), zoom(15), 2.0, 33 },
        { "rotation", 0, 360, [](int p) { return p - 180.0; },
            [](double d) { return QString::number(d, 'f', 0) + QStringLiteral("°"); }, 180, QStringLiteral("0°"), 0,
            -90.4, 90 },
        { "brightness", 0, 40, [](int p) { return (p - 20) / 10.0; },
            [](double ev) { return QString::number(ev, 'f', 1) + QStringLiteral(" EV"); }, 20, QStringLiteral("0.0 EV"),
            0, 1.96, 40 },
    };
    // The values set fall between two positions on purpose, to show rounding to the nearest: a
    // zoom of 2.0 lies at 33.3 and gives 33, -90.4 degrees lies at 89.6 and gives 90, and 1.96 EV
    // lies at 39.6 and gives 40. Cutting off the fraction would fail the last two.
    for (const Case& c : cases) {
        QSlider slider;
        slider.setRange(c.minimum, c.maximum);
        slider.setAccessibleName(QString::fromLatin1(c.name));
        SliderReading::attach(&slider, c.value, c.text);
        slider.setValue(c.position);
        QAccessibleInterface* face = faceOf(slider);
        ASSERT_TRUE(face && face->valueInterface()) << c.name;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(face->text(QAccessible::Description), c.words) << c.name;
        EXPECT_EQ(face->text(QAccessible::Value), c.words) << c.name;
        EXPECT_DOUBLE_EQ(face->valueInterface()->currentValue().toDouble(), c.asValue) << c.name;
        // The ends of the range are converted too: the rotation slider reports -180 to 180, not
        // its positions 0 to 360.
        EXPECT_DOUBLE_EQ(face->valueInterface()->minimumValue().toDouble(), c.value(c.minimum)) << c.name;
        EXPECT_DOUBLE_EQ(face->valueInterface()->maximumValue().toDouble(), c.value(c.maximum)) << c.name;
        face->valueInterface()->setCurrentValue(c.setTo);
        EXPECT_EQ(slider.value(), c.positionSet) << c.name;
    }
}

TEST(ValueSliderAccessibleTest, WithoutAReadingItReportsThePosition)
{
    installAccessibleFaces();
    QSlider slider;
    slider.setRange(0, 100);
    slider.setValue(42);
    slider.setToolTip(QStringLiteral("Tip"));
    QAccessibleInterface* face = faceOf(slider);
    ASSERT_TRUE(face && face->valueInterface());
    EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 42);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("42"));
    // With no words to offer, the description falls back to the tooltip.
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Tip"));
}

// Qt takes the update handler as a plain function pointer, so the lambda cannot capture the list
// and reaches it through this global. It must point to a live list for as long as that handler is
// installed.
std::vector<QObject*>* changedDescriptions = nullptr;

// Screen readers keep what they were told; a changed reading is announced, also a knob moved
// with signals blocked once the slider calls announce().
TEST(ValueSliderAccessibleTest, AChangedReadingIsAnnounced)
{
    installAccessibleFaces();
    // Events are sent only while the accessibility bus listens.
    if (qEnvironmentVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != QLatin1String("1"))
        GTEST_SKIP() << "no accessibility bus (test.sh starts one)";
    ASSERT_TRUE(test::waitUntil([] { return QAccessible::isActive(); }));
    std::vector<QObject*> seen;
    changedDescriptions = &seen;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::DescriptionChanged)
            changedDescriptions->push_back(event->object());
    });
    QSlider slider;
    slider.setRange(0, 10);
    SliderReading::attach(&slider, [](double value) { return QString::number(value); });
    // Drops whatever attaching the reading may have announced, so the counts below start at the
    // move to 3.
    seen.clear();
    slider.setValue(3);
    EXPECT_EQ(seen, std::vector<QObject*> { &slider });
    {
        // Blocking the signals hides the move to 4 from anything connected to the slider, so the
        // explicit announce() has to supply the second event.
        const QSignalBlocker quiet(&slider);
        slider.setValue(4);
    }
    SliderReading::announce(&slider);
    EXPECT_EQ(seen, (std::vector<QObject*> { &slider, &slider }));
    // The old handler returns before the pointer is cleared; in the reverse order an event in
    // between would go through a null pointer.
    QAccessible::installUpdateHandler(previous);
    changedDescriptions = nullptr;
}

} // namespace
} // namespace vistrel
