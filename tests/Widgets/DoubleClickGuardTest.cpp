#include "Widgets/DoubleClickGuard.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Sends the mouse event a window would, at a time of its own, through the application (and so
// through its event filters and up to the parents of a widget that ignores it).
void send(QWidget* widget, QEvent::Type type, quint64 time)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, inside, widget->mapToGlobal(inside), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(time);
    QApplication::sendEvent(widget, &event);
}

// How the window delivers a double click: press, release, the second press as a double
// click, release.
void doubleClick(QWidget* first, QWidget* second, quint64 time)
{
    send(first, QEvent::MouseButtonPress, time);
    send(first, QEvent::MouseButtonRelease, time + 60);
    send(second, QEvent::MouseButtonDblClick, time + 150);
    send(second, QEvent::MouseButtonRelease, time + 210);
}

class DoubleClickGuardTest : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&guard); }
    void TearDown() override { qApp->removeEventFilter(&guard); }

    DoubleClickGuard guard;
};

// A step's button that opens the next step, whose button lies at the same place.
TEST_F(DoubleClickGuardTest, TheSecondClickDoesNotPressTheButtonTheFirstOneBroughtUp)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* next = new QPushButton(QStringLiteral("Add Page"));
    auto* settings = new QPushButton(QStringLiteral("Device Settings"));
    layout->addWidget(next);
    layout->addWidget(settings);
    settings->hide();
    int nextClicks = 0, settingsClicks = 0;
    QObject::connect(next, &QPushButton::clicked, [&] {
        ++nextClicks;
        next->hide();
        settings->show();
    });
    QObject::connect(settings, &QPushButton::clicked, [&] { ++settingsClicks; });
    window.show();

    doubleClick(next, settings, 1000);
    EXPECT_EQ(nextClicks, 1);
    EXPECT_EQ(settingsClicks, 0);

    // A click of its own, and a double click that began on it, still press it.
    send(settings, QEvent::MouseButtonPress, 5000);
    send(settings, QEvent::MouseButtonRelease, 5060);
    EXPECT_EQ(settingsClicks, 1);
    doubleClick(settings, settings, 9000);
    EXPECT_EQ(settingsClicks, 3);
}

class DoubleClickTarget : public QWidget {
public:
    int doubleClicks = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        ++doubleClicks;
        event->accept();
    }
};

// A label ignores the mouse: its parent gets both clicks, and the double click.
TEST_F(DoubleClickGuardTest, ADoubleClickOnAChildThatIgnoresItReachesTheParent)
{
    DoubleClickTarget parent;
    auto* layout = new QVBoxLayout(&parent);
    auto* label = new QLabel(QStringLiteral("page"));
    layout->addWidget(label);
    parent.show();

    doubleClick(label, label, 1000);
    EXPECT_EQ(parent.doubleClicks, 1);
}

} // namespace
} // namespace vistrel
