/*
 * Drives a shown canvas view with synthetic Qt events and reads the outcome back as pixels or a
 * grabbed image. Canvas points pass through viewPoint() to become viewport pixels, which press,
 * drag and release send to the viewport; keys go to the scene's focus item instead. Every helper
 * works on the one view that SetUp builds and TearDown destroys, and queued drags need
 * processEvents() before their effect is checked.
 */
#include "CanvasTestSupport.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace vistrel::test {

void CanvasFixture::SetUp()
{
    view = std::make_unique<OVNCanvasView>();
    view->resize(960, 540);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // Tests of other processes share the X server and may hold the focus, so activation is
    // tried but not required; key tests deliver their keys to the scene directly.
    view->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(view.get(), 500);
    ASSERT_EQ(view->bounds(), QRectF(0, 0, 1920, 1080));
}

void CanvasFixture::TearDown()
{
    view.reset();
}

QPoint CanvasFixture::viewPoint(QPointF canvasPoint) const
{
    return view->mapFromScene(canvasPoint);
}

namespace {
// The buttons argument is the state after the event, so a press lists the left button, a move
// still holds it and a release lists none.
void sendMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(position), target->mapToGlobal(QPointF(position)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

void CanvasFixture::press(QPointF canvasPoint)
{
    sendMouse(view->viewport(), QEvent::MouseButtonPress, viewPoint(canvasPoint), Qt::LeftButton, Qt::LeftButton);
}

void CanvasFixture::drag(QPointF canvasPoint)
{
    sendMouse(view->viewport(), QEvent::MouseMove, viewPoint(canvasPoint), Qt::NoButton, Qt::LeftButton);
}

void CanvasFixture::release(QPointF canvasPoint)
{
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, viewPoint(canvasPoint), Qt::LeftButton, Qt::NoButton);
}

void CanvasFixture::processEvents()
{
    QCoreApplication::processEvents();
    // The second pass gives a turn to whatever the first one left queued.
    QCoreApplication::processEvents();
}

// Needs at least one point. For { 100,100 } and { 300,300 } it presses at the first, moves to both
// and releases at the second, handling the moves while the button is still down.
void CanvasFixture::stroke(std::initializer_list<QPointF> points)
{
    press(*points.begin());
    for (QPointF point : points) {
        drag(point);
    }
    processEvents();
    release(*(points.end() - 1));
    processEvents();
}

void CanvasFixture::typeIntoEditor(int key, const QString& text)
{
    QGraphicsItem* target = view->scene()->focusItem();
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    view->scene()->sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    view->scene()->sendEvent(target, &release);
}

void CanvasFixture::typeTextIntoEditor(const QString& text)
{
    for (QChar character : text) {
        typeIntoEditor(Qt::Key_unknown, QString(character));
    }
}

QRgb CanvasFixture::pixel(int x, int y) const
{
    return view->image().pixel(x, y);
}

QImage CanvasFixture::grabScreenshot(const QString& name) const
{
    const QImage shot = view->grab().toImage();
    const QString folder = qEnvironmentVariable("VISTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(folder + "/" + name + ".png");
    }
    return shot;
}

QImage filledPicture(QSize size, QColor color)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill is needed.
    picture.fill(color);
    return picture;
}

} // namespace vistrel::test
