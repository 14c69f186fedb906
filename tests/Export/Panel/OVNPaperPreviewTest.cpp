/*
 * Checks the paper preview in two ways: the rectangles it computes for a given widget size, and
 * the pixels it paints. Each test sets a paper size and, where needed, an image and the aspect
 * flag, compares paperRect or pageRect with values worked out by hand, then draws the widget onto
 * a white canvas and probes single pixels. Rectangles and pixels can be compared because both use
 * a size of 202 × 102.
 */
#include "Export/OVNPaperPreview.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace vistrel;

namespace {

QImage rendered(OVNPaperPreview& preview)
{
    // Must match the size passed to paperRect and pageRect, or the probed pixels no longer fit the
    // expected rectangles.
    preview.resize(202, 102);
    QImage canvas(preview.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    // Without DrawWindowBackground the canvas stays white wherever the widget paints nothing.
    preview.render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
    return canvas;
}

QImage solid(QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Red at 25 % over white.
bool isPaper(QRgb pixel)
{
    // Green and blue are 0.75 × 255 = 191.25; the tolerance of 3 absorbs rounding.
    return qRed(pixel) > 250 && std::abs(qGreen(pixel) - 191) <= 3 && std::abs(qBlue(pixel) - 191) <= 3;
}

} // namespace

TEST(OVNPaperPreview, ThePaperIsTheLargestCentredRectangleOfItsProportions)
{
    OVNPaperPreview preview;
    // Height is the limit: 100 high gives 50 wide, so left is 1 + (200 − 50) / 2 = 76.
    preview.setPaperSize(QSizeF(4, 8));
    // Bounds 200 × 100 inside a 1-pixel inset: 50 × 100 in the middle.
    EXPECT_EQ(preview.paperRect(QSizeF(202, 102)), QRectF(76, 1, 50, 100));
    const QImage canvas = rendered(preview);
    EXPECT_TRUE(isPaper(canvas.pixel(101, 50)));
    EXPECT_EQ(canvas.pixel(60, 50), qRgb(255, 255, 255));
    // Grey outline on the paper's edge.
    const QRgb edge = canvas.pixel(76, 50);
    EXPECT_LE(std::abs(qRed(edge) - qGreen(edge)), 6);
    EXPECT_LE(std::abs(qGreen(edge) - qBlue(edge)), 6);
    // White and paper both have red above 250, so a darker value must be the outline.
    EXPECT_LT(qRed(edge), 200);
}

TEST(OVNPaperPreview, ThePageIsStretchedOrWithKeepAspectInTheLowerLeftCorner)
{
    OVNPaperPreview preview;
    preview.setPaperSize(QSizeF(2, 1)); // 200 × 100 at (1, 1)
    preview.setImage(solid(QSize(30, 30), Qt::blue));

    EXPECT_EQ(preview.pageRect(QSizeF(202, 102)), QRectF(1, 1, 200, 100));
    QImage canvas = rendered(preview);
    EXPECT_EQ(canvas.pixel(190, 10), qRgb(0, 0, 255));

    preview.setKeepAspect(1);
    EXPECT_EQ(preview.pageRect(QSizeF(202, 102)), QRectF(1, 1, 100, 100));
    canvas = rendered(preview);
    EXPECT_EQ(canvas.pixel(50, 50), qRgb(0, 0, 255));
    EXPECT_TRUE(isPaper(canvas.pixel(150, 50)));

    // A page wider than the paper sits on the paper's bottom edge.
    preview.setImage(solid(QSize(400, 50), Qt::blue));
    // The scale is 200 / 400 = 0.5, so the height is 25 and the top 1 + 100 − 25 = 76.
    EXPECT_EQ(preview.pageRect(QSizeF(202, 102)), QRectF(1, 76, 200, 25));
    canvas = rendered(preview);
    EXPECT_EQ(canvas.pixel(100, 90), qRgb(0, 0, 255));
    EXPECT_TRUE(isPaper(canvas.pixel(100, 50)));
}

TEST(OVNPaperPreview, NoPaperSizeDrawsNothing)
{
    // NaN needs its own case because every ordered comparison with it is false, so a plain "<= 0"
    // check lets it through.
    for (const QSizeF paper : { QSizeF(0, 3), QSizeF(3, 0), QSizeF(-2, 3), QSizeF(qQNaN(), 3) }) {
        OVNPaperPreview preview;
        preview.setImage(solid(QSize(30, 30), Qt::blue));
        preview.setPaperSize(paper);
        EXPECT_TRUE(preview.paperRect(QSizeF(202, 102)).isEmpty());
        const QImage canvas = rendered(preview);
        EXPECT_EQ(canvas.pixel(101, 51), qRgb(255, 255, 255)) << paper.width();
    }
}
