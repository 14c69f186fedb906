/*
 * Keeps two images of the same size: a still page painted once and a working frame copied from it.
 * For each frame the clock's corner is copied back from the still page and the clock drawn over
 * it, which spares the cost of painting text and charts again. This holds as long as the clock's
 * drawing stays within its rectangle, since nothing outside it is restored.
 */
#include "Platform/Capture/Virtual/DemoPagePainter.h"

#include <QFont>
#include <QPainter>
#include <QTime>

#include <cmath>
#include <cstring>

namespace vistrel {

namespace {

const char* const kParagraph = "The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs. "
                               "How vexingly quick daft zebras jump! Sphinx of black quartz, judge my vow.";

// The floor of 6 keeps small frames legible and the size above zero, which Qt requires.
QFont font(double pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(std::max(6, static_cast<int>(pixelSize)));
    f.setBold(bold);
    return f;
}

} // namespace

DemoPagePainter::DemoPagePainter(int width, int height)
    // ARGB32 is B, G, R, A in memory on little-endian machines: the capture frames' layout.
    : page_(width, height, QImage::Format_ARGB32)
{
    // A 1920x1080 frame gives side 216 and a rectangle at (1608, 54). It must be set before the
    // page is painted, because the text column ends where the clock begins.
    const int side = std::min(width, height) / 5;
    clockRect_ = QRect(width - side - width / 20, height / 20, side, side);
    paintPage();
    // A deep copy made after painting, so that the clock drawn into the frame leaves the still
    // page untouched.
    frame_ = page_.copy();
}

void DemoPagePainter::paintPage()
{
    const double w = page_.width();
    const double h = page_.height();
    page_.fill(QColor(96, 84, 72));
    QPainter painter(&page_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF sheet(w * 0.08, h * 0.04, w * 0.84, h * 0.92);
    painter.fillRect(sheet, QColor(250, 250, 246));

    const double margin = sheet.width() * 0.05;
    double y = sheet.top() + margin;
    painter.setPen(Qt::black);
    painter.setFont(font(h * 0.06, true));
    painter.drawText(QPointF(sheet.left() + margin, y + h * 0.05), QStringLiteral("Vistrel Demo Camera"));
    y += h * 0.09;
    // Leaves a margin on both sides of the column: 1608 - 153.6 - 2 * 80.64, about 1293 pixels at
    // 1920x1080.
    const double textWidth = clockRect_.left() - sheet.left() - 2 * margin;
    for (const double size : { 0.036, 0.026, 0.019, 0.013 }) {
        painter.setFont(font(h * size));
        const QRectF box(sheet.left() + margin, y, textWidth, h * size * 4.2);
        painter.drawText(box, Qt::TextWordWrap, QString::fromLatin1(kParagraph));
        y += box.height() + h * 0.01;
    }

    // Colour chart: two rows of six patches.
    const QColor patches[] = { Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow, Qt::black,
        QColor(64, 64, 64), QColor(128, 128, 128), QColor(192, 192, 192), Qt::white, QColor(255, 128, 0) };
    const double patch = sheet.width() * 0.06;
    // The remainder picks the column and the quotient the row: patch 7 is the second one in the
    // second row. The factor 1.1 leaves a gap of a tenth of a patch.
    for (int i = 0; i < 12; ++i) {
        const QRectF rect(sheet.left() + margin + (i % 6) * patch * 1.1, y + (i / 6) * patch * 1.1, patch, patch);
        painter.fillRect(rect, patches[i]);
        painter.setPen(QColor(40, 40, 40));
        painter.drawRect(rect);
    }

    // Ruler along the bottom of the page, a tick per millimetre at 4 pixels per millimetre of
    // a 1920-wide frame.
    const double mm = w / 480.0;
    const QRectF ruler(sheet.left() + margin, sheet.bottom() - margin - h * 0.05, sheet.width() - 2 * margin, h * 0.05);
    painter.fillRect(ruler, QColor(240, 220, 120));
    painter.setPen(Qt::black);
    painter.setFont(font(h * 0.014));
    // The position is multiplied out from the tick number, not summed up, so rounding errors do
    // not build up along the ruler.
    for (int tick = 0; tick * mm <= ruler.width(); ++tick) {
        const double x = ruler.left() + tick * mm;
        // Three lengths as on a printed ruler: tick 20 is long and labelled 2 for centimetres,
        // tick 15 is medium, tick 13 is short.
        const double length = tick % 10 == 0 ? ruler.height() * 0.5
            : tick % 5 == 0                  ? ruler.height() * 0.35
                                             : ruler.height() * 0.2;
        painter.drawLine(QPointF(x, ruler.top()), QPointF(x, ruler.top() + length));
        if (tick % 10 == 0)
            painter.drawText(QPointF(x + 2, ruler.bottom() - 4), QString::number(tick / 10));
    }
}

// The reference is to the working frame, which the next call paints over; a caller that needs the
// picture longer has to copy it.
const QImage& DemoPagePainter::paintFrame(std::int64_t elapsed_ms)
{
    paintClock(elapsed_ms);
    return frame_;
}

void DemoPagePainter::paintClock(std::int64_t elapsed_ms)
{
    // Restore the corner from the still page, then draw the clock over it.
    for (int row = clockRect_.top(); row <= clockRect_.bottom(); ++row)
        std::memcpy(frame_.scanLine(row) + clockRect_.left() * 4, page_.constScanLine(row) + clockRect_.left() * 4,
            std::size_t(clockRect_.width()) * 4);
    // Opened after the rows are restored, so no painter is active on the image while its memory is
    // written directly.
    QPainter painter(&frame_);
    painter.setRenderHint(QPainter::Antialiasing);
    // The lower quarter is left for the digits, and the inset of 4 pixels gives the dial's outline
    // room inside the rectangle. At 216 pixels the dial is 208x158, so the face is a circle of 158
    // centred across it.
    const QRectF dial = QRectF(clockRect_).adjusted(4, 4, -4, -clockRect_.height() * 0.25);
    const double side = std::min(dial.width(), dial.height());
    const QRectF face(dial.center().x() - side / 2, dial.top(), side, side);
    painter.setPen(QPen(Qt::black, side * 0.03));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(face);
    const double seconds = elapsed_ms / 1000.0;
    // The angle runs clockwise from the top. Since y grows downwards, the hand's tip is (sin,
    // -cos): 15 s gives a quarter turn and points right.
    const double angle = std::fmod(seconds, 60.0) / 60.0 * 2 * M_PI;
    const QPointF centre = face.center();
    painter.setPen(QPen(QColor(200, 0, 0), side * 0.02));
    painter.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * side * 0.45);
    painter.setPen(QPen(Qt::black, side * 0.04));
    // The minute hand creeps instead of jumping: 90 s is 1.5 minutes, or 9 degrees.
    const double minutes = std::fmod(seconds / 60.0, 60.0) / 60.0 * 2 * M_PI;
    painter.drawLine(centre, centre + QPointF(std::sin(minutes), -std::cos(minutes)) * side * 0.32);

    painter.setPen(Qt::black);
    painter.setFont(font(clockRect_.height() * 0.14, true));
    // Wrapping at 24 hours keeps the value within int. 61234 ms reads 00:01:01.234.
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(elapsed_ms % (24 * 3600 * 1000)));
    painter.drawText(QRectF(clockRect_.left(), face.bottom(), clockRect_.width(), clockRect_.bottom() - face.bottom()),
        Qt::AlignCenter, time.toString(QStringLiteral("HH:mm:ss.zzz")));
}

} // namespace vistrel
