#pragma once

#include <QImage>
#include <QRect>

namespace vistrel {

// Paints the demo camera's picture: a document page on a desk, with printed text in several
// sizes, a ruler and a colour chart, and a running clock that makes every frame differ. The
// still parts are painted once; each frame repaints only the clock's corner.
class DemoPagePainter {
public:
    DemoPagePainter(int width, int height);

    // The frame for the given time (milliseconds since the stream began), BGRA in memory.
    const QImage& paintFrame(std::int64_t elapsed_ms);
    // The only part of the picture that differs from one frame to the next.
    QRect clockRect() const { return clockRect_; }

private:
    void paintPage();
    void paintClock(std::int64_t elapsed_ms);

    QImage page_;
    QImage frame_;
    QRect clockRect_;
};

} // namespace vistrel
