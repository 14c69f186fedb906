#pragma once

#include "Canvas/OVNCanvasView.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace vistrel::test {

// A shown canvas view of 960 × 540 over a 1920 × 1080 canvas, so one view pixel is two canvas
// units and even canvas points map exactly. Mouse helpers take canvas points and send real mouse
// events to the viewport; drags are left queued until processEvents().
class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QPoint viewPoint(QPointF canvasPoint) const;
    void press(QPointF canvasPoint);
    void drag(QPointF canvasPoint);
    void release(QPointF canvasPoint);
    void processEvents();
    // Press, drag through the points, release at the last.
    void stroke(std::initializer_list<QPointF> points);
    // Keys for the text editor that has the scene's focus.
    void typeIntoEditor(int key, const QString& text = QString());
    void typeTextIntoEditor(const QString& text);
    QRgb pixel(int x, int y) const;
    QImage grabScreenshot(const QString& name) const;

    std::unique_ptr<OVNCanvasView> view;
};

// An opaque picture of the size in one colour.
QImage filledPicture(QSize size, QColor color);

} // namespace vistrel::test
