/*
 * Renders synthetic pictures through ScanPageRenderer and measures the pixels that come back. One
 * test photographs a known grid through a perspective map, straightens the photo and finds each
 * line by its centre of ink; others compare a scaled preview with the full result or read single
 * pixels whose value can be worked out. Corners are given as top left, top right, bottom left,
 * bottom right with the origin at the bottom left, while QImage rows count from the top. A null
 * image from asNSImage() stands for an empty result.
 */
#include "Scanner/ScanPageRenderer.h"

#include "Scanner/FilterImageConvert.h"
#include "Scanner/ImageEnhancement.h"
#include "ScannerTestSupport.h"

#include <QPolygonF>
#include <QTransform>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

constexpr double kPageWidth = 800;
constexpr double kPageHeight = 1000;
constexpr double kGridStep = 100;
constexpr double kLineHalfWidth = 1.5;

// Ink of the synthetic page at a point of its plane (origin bottom left): a grid of lines
// every 100 units, 3 units wide, on white.
bool gridInk(double x, double y)
{
    // A line straddles each multiple of 100, so both ends of the remainder count: 201 leaves 1 and
    // 299 leaves 99, both ink, while 250 leaves 50 and is white. fmod() keeps the sign, so a
    // negative value would always be ink; photograph() asks only about points on the page.
    auto nearLine = [](double v) {
        const double offset = std::fmod(v, kGridStep);
        return offset < kLineHalfWidth || offset > kGridStep - kLineHalfWidth;
    };
    return nearLine(x) || nearLine(y);
}

// The page photographed through `pageToPhoto` onto a grey desk: every photo pixel samples the
// page 4 × 4 times through the inverse map, so the photo has soft, exact edges.
QImage photograph(QSize size, const QTransform& pageToPhoto)
{
    // Going backwards from the photo gives every pixel a value; mapping page points forwards could
    // leave gaps where the view enlarges.
    const QTransform photoToPage = pageToPhoto.inverted();
    QImage photo(size, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < size.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(photo.scanLine(row));
        for (int col = 0; col < size.width(); ++col) {
            double sum = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Photo coordinates with the origin bottom left.
                    const QPointF p(col + (sx + 0.5) / 4, size.height() - row - (sy + 0.5) / 4);
                    const QPointF q = photoToPage.map(p);
                    const bool onPage = q.x() >= 0 && q.x() < kPageWidth && q.y() >= 0 && q.y() < kPageHeight;
                    sum += !onPage ? 120 : gridInk(q.x(), q.y()) ? 0 : 255;
                }
            }
            // Desk counts 120, ink 0 and paper 255. Eight samples on a line and eight on paper sum
            // to 2040, which gives 127.5 and rounds to 128.
            const int v = int(std::lround(sum / 16));
            line[col] = qRgb(v, v, v);
        }
    }
    return photo;
}

// The darkness-weighted centre of the columns (or rows) in [from, to) along one row (column).
double inkCentre(const QImage& page, bool alongRow, int index, int from, int to)
{
    double weight = 0, moment = 0;
    for (int i = from; i < to; ++i) {
        const QRgb px = alongRow ? page.pixel(i, index) : page.pixel(index, i);
        const double ink = 255 - qGray(px);
        weight += ink;
        // The half puts the position at the pixel's middle: equal ink in pixels 99 and 100 gives
        // 100, the border between them.
        moment += ink * (i + 0.5);
    }
    // Without ink there is no centre, and NaN lets the caller tell a lost line from a misplaced
    // one.
    return weight > 0 ? moment / weight : std::numeric_limits<double>::quiet_NaN();
}

TEST(ScanPageRenderer, AGridPhotographedThroughAHomographyComesBackStraightAndInPlace)
{
    // Page corners in the photo (origin bottom left), a strongly tilted view.
    const FilterQuad quad { { 300, 1100 }, { 1350, 1020 }, { 150, 200 }, { 1500, 120 } };
    const QPolygonF page(
        { QPointF(0, kPageHeight), QPointF(kPageWidth, kPageHeight), QPointF(kPageWidth, 0), QPointF(0, 0) });
    // Listed round the outline to match the order of page, because quadToQuad() pairs the points
    // by index. FilterQuad itself has bottom left before bottom right.
    const QPolygonF photographed({ quad.topLeft, quad.topRight, quad.bottomRight, quad.bottomLeft });
    QTransform pageToPhoto;
    ASSERT_TRUE(QTransform::quadToQuad(page, photographed, pageToPhoto));
    const QImage photo = photograph(QSize(1600, 1200), pageToPhoto);

    const QImage straight = asNSImage(ScanPageRenderer::straightenedPage(FilterImage::fromQImage(photo), quad));
    ASSERT_FALSE(straight.isNull());
    // The renderer chooses the size of the page, so expected positions are scaled from page units
    // instead of assuming 800 × 1000.
    const double sx = straight.width() / kPageWidth, sy = straight.height() / kPageHeight;
    // A third of a cell to either side: at a scale of 1.2 that is 40 of the 120 pixels between
    // lines, so no neighbouring line falls inside.
    const int window = int(kGridStep * std::min(sx, sy) / 3);

    double worst = 0;
    // Vertical lines 1…7: their centre on every row away from the horizontal lines.
    for (int k = 1; k < 8; ++k) {
        const double expected = k * kGridStep * sx;
        for (int row = 0; row < straight.height(); row += 3) {
            const double yUp = (straight.height() - row - 0.5) / sy;
            // remainder() is the signed distance to the nearest line, −4 for 196. On such a row
            // the crossing line darkens the whole window and pulls the centre to its middle, which
            // would hide a shift.
            if (std::fabs(std::remainder(yUp, kGridStep)) < 8)
                continue;
            const double centre = inkCentre(straight, true, row, int(expected) - window, int(expected) + window);
            ASSERT_FALSE(std::isnan(centre)) << "line " << k << " row " << row;
            worst = std::max(worst, std::fabs(centre - expected));
        }
    }
    // Horizontal lines 1…9, on every column away from the vertical lines.
    for (int j = 1; j < 10; ++j) {
        // Line j is counted from the bottom, rows from the top.
        const double expected = straight.height() - j * kGridStep * sy;
        for (int col = 0; col < straight.width(); col += 3) {
            const double x = (col + 0.5) / sx;
            if (std::fabs(std::remainder(x, kGridStep)) < 8)
                continue;
            const double centre = inkCentre(straight, false, col, int(expected) - window, int(expected) + window);
            ASSERT_FALSE(std::isnan(centre)) << "line " << j << " column " << col;
            worst = std::max(worst, std::fabs(centre - expected));
        }
    }
    EXPECT_LT(worst, 1.0);
}

TEST(ScanPageRenderer, ThePreviewAgreesWithTheFullPageScaledDown)
{
    const FilterImage picture = FilterImage::fromQImage(test::smoothPicture(QSize(2400, 1800)));
    const FilterQuad quad { { 300, 1600 }, { 2150, 1500 }, { 200, 250 }, { 2300, 150 } };
    ImageEnhancement enhancement = ImageEnhancement::preset(2);
    enhancement.saturation = 30;
    enhancement.sharpRadius = 4;
    // The smaller of 600 / 2400 = 0.25 and 480 / 1800 = 0.267, so that the whole picture fits.
    const double scale = ScanPageRenderer::previewScale(QSizeF(2400, 1800), QSizeF(600, 480));
    ASSERT_DOUBLE_EQ(scale, 0.25);

    struct Case {
        const char* name;
        FilterImage full;
        FilterImage preview;
        // The mask's edge is sharp at both sizes, so the pixels along it differ by much; the
        // smooth page has no such edge.
        int largest;
        double farApart;
    };
    // Both sides start from the same picture and full-size corners; the preview only adds the
    // scale. apply() needs it too, as its input is then a quarter of the size each way. A limit of
    // 255 lets one channel differ by any amount, so the masked picture is held by the mean and
    // farApart.
    const Case cases[] = {
        { "masked picture", ScanPageRenderer::maskedPicture(picture, quad),
            ScanPageRenderer::maskedPicture(picture, quad, scale), 255, 0.03 },
        { "enhanced page", enhancement.apply(ScanPageRenderer::straightenedPage(picture, quad)),
            enhancement.apply(ScanPageRenderer::straightenedPage(picture, quad, scale), scale), 24, 0 },
    };
    for (const Case& c : cases) {
        const QImage preview = asNSImage(c.preview);
        const QImage full = asNSImage(c.full);
        ASSERT_FALSE(preview.isNull()) << c.name;
        EXPECT_NEAR(preview.width(), full.width() * scale, 1.0) << c.name;
        EXPECT_NEAR(preview.height(), full.height() * scale, 1.0) << c.name;
        // Scaled to the preview's exact size and not by the factor, so that both images have the
        // same pixels to compare even if their sizes were rounded differently.
        const QImage reduced = full.scaled(preview.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Away from the outermost pixels, which the two roundings of the size treat differently.
        const QRect inner = preview.rect().adjusted(2, 2, -2, -2);
        const test::PictureDifference d = test::compareColours(preview.copy(inner), reduced.copy(inner));
        EXPECT_LT(d.mean, 1.5) << c.name;
        EXPECT_LE(d.largest, c.largest) << c.name;
        EXPECT_LE(d.farApart, c.farApart) << c.name;
    }
}

TEST(ScanPageRenderer, AKeptPreviewGivesTheSameMaskedPicture)
{
    const FilterImage picture = FilterImage::fromQImage(test::smoothPicture(QSize(1200, 900)));
    const FilterQuad quad { { 150, 800 }, { 1075, 750 }, { 100, 125 }, { 1150, 75 } };
    const double scale = 0.25;
    // The reduced picture is made once and masked afterwards. The corners stay in full-size
    // coordinates, so both calls need the same scale, and the result must equal masking in one
    // step pixel for pixel.
    const FilterImage preview = ScanPageRenderer::previewPicture(picture, scale);
    ASSERT_TRUE(preview.sourcePixelBuffer());
    EXPECT_EQ(asNSImage(ScanPageRenderer::maskedPreview(preview, quad, scale)),
        asNSImage(ScanPageRenderer::maskedPicture(picture, quad, scale)));
}

TEST(ScanPageRenderer, TheMaskShadesOnlyOutsideTheQuadrilateral)
{
    QImage white(200, 100, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // Columns 50 to 150 and heights 20 to 80, so pixel (100, 50) lies inside and (10, 10) outside.
    const FilterQuad quad { { 50, 80 }, { 150, 80 }, { 50, 20 }, { 150, 20 } };
    const QImage masked = asNSImage(ScanPageRenderer::maskedPicture(FilterImage::fromQImage(white), quad));
    ASSERT_EQ(masked.size(), QSize(200, 100));
    EXPECT_EQ(masked.pixel(100, 50), qRgb(255, 255, 255));
    // 90 % black over white.
    EXPECT_NEAR(qRed(masked.pixel(10, 10)), 25.5, 1);
    // The shade is laid over the picture, so an opaque picture stays opaque outside the corners.
    EXPECT_EQ(qAlpha(masked.pixel(10, 10)), 255);
}

TEST(ScanPageRenderer, BadCornersAndPicturesGiveAnEmptyOrPartlyEmptyPageAndNeverCrash)
{
    QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(200, 60, 30));
    const FilterImage image = FilterImage::fromQImage(picture);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Finite, but its square overflows a double to infinity, so testing the corners for finite
    // values would not be enough.
    const double huge = 1e300;

    struct Case {
        const char* name;
        FilterImage source;
        FilterQuad quad;
        // Applies to the straightened page alone; the masked picture is empty only when the source
        // is.
        bool empty;
    };
    const Case cases[] = {
        { "all four on one point", image, { { 50, 50 }, { 50, 50 }, { 50, 50 }, { 50, 50 } }, true },
        { "a zero-sized picture", FilterImage::fromQImage(QImage()), { { 0, 300 }, { 400, 300 }, { 0, 0 }, { 400, 0 } },
            true },
        { "a corner that is not a number", image, { { nan, 300 }, { 400, 300 }, { 0, 0 }, { 400, 0 } }, true },
        { "a corner at a huge distance", image, { { -huge, huge }, { 400, 300 }, { 0, 0 }, { 400, 0 } }, true },
        { "corners on one line", image, { { 0, 0 }, { 100, 100 }, { 200, 200 }, { 300, 300 } }, true },
        { "a corner far off the picture", image, { { -90000, 300 }, { 400, 300 }, { 0, 0 }, { 400, 0 } }, false },
    };
    for (const Case& c : cases) {
        const FilterImage page = ScanPageRenderer::straightenedPage(c.source, c.quad);
        if (c.empty) {
            EXPECT_TRUE(asNSImage(page).isNull()) << c.name;
        } else {
            // The far corner makes the top side 90400 long. The page is not refused, but its
            // longer side and its area must both keep to their limits; the factor 1.0001 allows
            // for rounding.
            const QSizeF size = page.extent().size();
            EXPECT_LE(std::max(size.width(), size.height()), ScanPageRenderer::kMaximumPageSide) << c.name;
            EXPECT_LE(size.width() * size.height(), ScanPageRenderer::kMaximumPagePixels * 1.0001) << c.name;
            // A row of it renders; the whole would take a while.
            const QImage row = page.toQImage(QRectF(0, size.height() / 2, size.width(), 1));
            EXPECT_EQ(row.width(), int(std::ceil(size.width()))) << c.name;
        }
        // Masking with the same corners never fails either.
        const QImage masked = asNSImage(ScanPageRenderer::maskedPicture(c.source, c.quad));
        // The corners have no say here: even with NaN among them there must be a picture to show.
        EXPECT_EQ(masked.isNull(), c.source.isNull()) << c.name;
    }
}

TEST(ScanPageRenderer, CornersOutsideThePictureTakeInEmptyAreaAndCrossedCornersMirror)
{
    QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(200, 60, 30));
    // The left half of the picture is dark.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            picture.setPixel(x, y, qRgb(20, 20, 20));
    const FilterImage image = FilterImage::fromQImage(picture);

    // Twice the picture's width to the right: the right half of the page is beyond it.
    const QImage wide
        = asNSImage(ScanPageRenderer::straightenedPage(image, { { 0, 300 }, { 800, 300 }, { 0, 0 }, { 800, 0 } }));
    // The size follows the distances between the corners, one page pixel for each picture pixel,
    // and not the size of the picture.
    ASSERT_EQ(wide.size(), QSize(800, 300));
    EXPECT_EQ(qAlpha(wide.pixel(100, 150)), 255);
    // Column 700 lies beyond the picture's 400 columns, so it is transparent and not filled with
    // the colour at the edge.
    EXPECT_EQ(qAlpha(wide.pixel(700, 150)), 0);

    const FilterQuad upright { { 0, 300 }, { 400, 300 }, { 0, 0 }, { 400, 0 } };
    // Left and right change places, so the page's left side is read from the picture's right.
    const FilterQuad crossed { upright.topRight, upright.topLeft, upright.bottomRight, upright.bottomLeft };
    const QImage straight = asNSImage(ScanPageRenderer::straightenedPage(image, upright));
    const QImage mirrored = asNSImage(ScanPageRenderer::straightenedPage(image, crossed));
    ASSERT_EQ(mirrored.size(), straight.size());
    // Column 10 is in the dark half. After the swap it shows column 399 − 10 = 389, from the
    // coloured half.
    EXPECT_EQ(qRed(straight.pixel(10, 150)), 20);
    EXPECT_EQ(qRed(mirrored.pixel(10, 150)), 200);
    EXPECT_EQ(mirrored.mirrored(true, false), straight);
}

TEST(FilterImageConvert, ThePictureHasTheExtentsSizeInPoints)
{
    QImage picture(37, 23, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    // The extent becomes 37 × 2 = 74 by 23 × 3 = 69. Pixel (40, 40) lies outside the original 37 ×
    // 23, so it is blue only if the pixels were scaled along with the extent.
    const FilterImage image = FilterImage::fromQImage(picture).imageByApplyingTransform(QTransform::fromScale(2, 3));
    const QImage shown = asNSImage(image);
    EXPECT_EQ(shown.size(), QSize(74, 69));
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(74, 69));
    EXPECT_EQ(shown.pixel(40, 40), qRgb(0, 0, 255));
    // Neither a plain colour nor a default FilterImage converts to a picture; the answer is a null
    // image, which the other tests read as empty.
    EXPECT_TRUE(asNSImage(FilterImage::imageWithColor(Qt::red)).isNull());
    EXPECT_TRUE(asNSImage(FilterImage()).isNull());
}

} // namespace
} // namespace vistrel
