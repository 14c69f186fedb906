#include "CanvasTestSupport.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

namespace vistrel::test {

void CanvasFixture::SetUp()
{
    view = std::make_unique<OVNCanvasView>();
    view->resize(960, 540);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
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
    QCoreApplication::processEvents();
}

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
    picture.fill(color);
    return picture;
}

} // namespace vistrel::test
