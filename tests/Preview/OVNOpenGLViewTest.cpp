#include "Preview/OVNOpenGLView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace vistrel {
namespace {

// The test picture: 1920 × 1080 in three vertical bands under a yellow strip along the top
// edge, so that a grab shows where the picture landed, which part of it is at the view's centre
// and which way up it is.
const QColor kTop(255, 255, 0);
const QColor kBandA(255, 0, 0);
const QColor kBandB(0, 255, 0);
const QColor kBandC(255, 255, 255);
const QColor kBackground(0, 0, 255);

QImage bandedPicture()
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 480, 1080, kBandA);
    painter.fillRect(480, 0, 480, 1080, kBandB);
    painter.fillRect(960, 0, 960, 1080, kBandC);
    painter.fillRect(0, 0, 1920, 108, kTop);
    return picture;
}

void processEventsFor(int duration_ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < duration_ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Looking at the pixels: a colour counts when every channel is within a small distance, to
// allow for the filtering at band edges.
::testing::AssertionResult pixelIs(const QImage& grab, int x, int y, const QColor& expected)
{
    const QColor actual = grab.pixelColor(x, y);
    const int distance = std::abs(actual.red() - expected.red()) + std::abs(actual.green() - expected.green())
        + std::abs(actual.blue() - expected.blue());
    if (distance <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << actual.name().toStdString()
                                         << ", expected " << expected.name().toStdString();
}

// A live frame of `size`: black bands left and right of a centred picture band of
// `pictureWidth` columns in `picture` with the yellow strip along its top.
PixelBufferRef bandedFrame(QSize size, int pictureWidth, const QColor& picture)
{
    PixelBufferRef frame = PixelBuffer::create(size.width(), size.height());
    const int left = (size.width() - pictureWidth) / 2;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(frame->row(y));
        for (int x = 0; x < size.width(); ++x) {
            const bool inPicture = x >= left && x < left + pictureWidth;
            row[x] = !inPicture ? qRgb(0, 0, 0) : y < size.height() / 10 ? kTop.rgb() : picture.rgb();
        }
    }
    return frame;
}

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
    {
        lines().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; });
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    QtMessageHandler previous_;
};

// Every case runs on both drawing paths.
class OVNOpenGLViewFixture : public ::testing::Test {
protected:
    explicit OVNOpenGLViewFixture(ViewDrawing drawing)
        : view_(nullptr, drawing)
    {
    }

    void SetUp() override
    {
        view_.setFitModeSource([this] { return fill_ ? ViewFitMode::Fill : ViewFitMode::Fit; });
        view_.resize(960, 720);
        view_.setBackgroundColor(kBackground);
        view_.show();
        processEventsFor(100);
    }

    QImage grab()
    {
        QImage image = view_.grabPicture().convertToFormat(QImage::Format_RGB32);
        const QByteArray folder = qgetenv("VISTREL_TEST_GRAB_DIR");
        if (!folder.isEmpty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            image.save(QString::fromLocal8Bit(folder) + "/" + QString(info->name()).replace('/', '_') + ".png");
        }
        return image;
    }

    bool fill_ = false;
    OVNOpenGLView view_;
};

class OVNOpenGLViewTest : public OVNOpenGLViewFixture, public ::testing::WithParamInterface<ViewDrawing> {
protected:
    OVNOpenGLViewTest()
        : OVNOpenGLViewFixture(GetParam())
    {
    }
};

std::string drawingName(ViewDrawing drawing)
{
    return drawing == ViewDrawing::Painter ? "Painter" : "OpenGL";
}

INSTANTIATE_TEST_SUITE_P(Drawing, OVNOpenGLViewTest, ::testing::Values(ViewDrawing::Painter, ViewDrawing::OpenGL),
    [](const auto& info) { return drawingName(info.param); });

TEST_P(OVNOpenGLViewTest, WithoutAnImageShowsOnlyTheBackground)
{
    const QImage image = grab();
    ASSERT_EQ(image.size(), QSize(960, 720));
    for (const QPoint point : { QPoint(0, 0), QPoint(480, 360), QPoint(959, 719) })
        EXPECT_TRUE(pixelIs(image, point.x(), point.y(), kBackground));
}

TEST_P(OVNOpenGLViewTest, AFreshViewHasTransparentBlackBackgroundAndNeutralMapping)
{
    OVNOpenGLView fresh(nullptr, GetParam());
    EXPECT_EQ(fresh.backgroundColor(), QColor(0, 0, 0, 0));
    EXPECT_EQ(fresh.relScale(), 1.0);
    EXPECT_EQ(fresh.anchor(), QPointF(0.5, 0.5));
    EXPECT_TRUE(fresh.effectRect().isNull());
    EXPECT_FALSE(fresh.hasImage());
}

TEST_P(OVNOpenGLViewTest, EffectRectFitsOnlyThePictureBandOfARotatedFrame)
{
    // A quarter-turned 1920 × 1080 picture inside a 1920 × 1080 frame: a 608-column band.
    const QRectF band(656, 0, 608, 1080);
    view_.setPixelBuffer(bandedFrame(QSize(1920, 1080), int(band.width()), kBandB));

    const QImage whole = grab();
    EXPECT_TRUE(pixelIs(whole, 100, 360, QColor(0, 0, 0))) << "without the effect rectangle the bands show";

    view_.setEffectRect(band);
    const QImage picture = grab();
    // k = 720 / 1080; 405.33 columns from x = 277.33, rounded out to 277 ... 683.
    for (const int x : { 275, 685 })
        EXPECT_TRUE(pixelIs(picture, x, 360, kBackground));
    for (const int x : { 279, 480, 681 })
        EXPECT_TRUE(pixelIs(picture, x, 360, kBandB));
    EXPECT_TRUE(pixelIs(picture, 480, 2, kTop));
    for (int x = 0; x < picture.width(); ++x)
        ASSERT_FALSE(pixelIs(picture, x, 360, QColor(0, 0, 0))) << "black band at column " << x;
}

TEST_P(OVNOpenGLViewTest, ANewImageReplacesTheLastOne)
{
    view_.setPixelBuffer(bandedFrame(QSize(640, 480), 640, kBandB));
    EXPECT_TRUE(pixelIs(grab(), 480, 360, kBandB));
    // Same size: the texture is reused and refilled.
    view_.setPixelBuffer(bandedFrame(QSize(640, 480), 640, kBandA));
    EXPECT_TRUE(pixelIs(grab(), 480, 360, kBandA));
    // A picture that is not 32-bit is converted before the upload.
    view_.setImage(bandedPicture().convertToFormat(QImage::Format_RGB888));
    EXPECT_TRUE(pixelIs(grab(), 700, 360, kBandC));
    view_.clearImage();
    EXPECT_TRUE(pixelIs(grab(), 480, 360, kBackground));
}

TEST_P(OVNOpenGLViewTest, FilterImagesAreDrawnByTheirExtentAndEffectRect)
{
    // Bands B and C only: the extent starts at x = 480, k = 2/3 fills the view exactly.
    view_.setFilterImage(FilterImage::fromQImage(bandedPicture()).imageByCroppingToRect(QRectF(480, 0, 1440, 1080)));
    QImage image = grab();
    EXPECT_TRUE(pixelIs(image, 0, 360, kBandB));
    EXPECT_TRUE(pixelIs(image, 318, 360, kBandB));
    EXPECT_TRUE(pixelIs(image, 322, 360, kBandC));
    EXPECT_TRUE(pixelIs(image, 959, 719, kBandC));
    EXPECT_TRUE(pixelIs(image, 480, 0, kTop));

    view_.setEffectRect(QRectF(960, 0, 960, 1080));
    image = grab();
    // Only band C, 640 × 720 in the middle.
    EXPECT_TRUE(pixelIs(image, 158, 360, kBackground));
    EXPECT_TRUE(pixelIs(image, 162, 360, kBandC));
    EXPECT_TRUE(pixelIs(image, 797, 360, kBandC));
    EXPECT_TRUE(pixelIs(image, 801, 360, kBackground));

    // A solid colour has no size of its own: only its effect rectangle can be drawn.
    view_.setFilterImage(FilterImage::imageWithColor(kBandA));
    view_.setEffectRect(QRectF());
    EXPECT_TRUE(pixelIs(grab(), 480, 360, kBackground));
    view_.setEffectRect(QRectF(0, 0, 100, 100));
    EXPECT_TRUE(pixelIs(grab(), 480, 360, kBandA));
}

TEST_P(OVNOpenGLViewTest, AFilterImageOfAFrameIsTheFrame)
{
    const PixelBufferRef frame = bandedFrame(QSize(640, 480), 640, kBandB);
    view_.setFilterImage(FilterImage::fromPixelBuffer(frame));
    EXPECT_TRUE(pixelIs(grab(), 480, 360, kBandB));
    EXPECT_EQ(view_.filterImage().sourcePixelBuffer(), frame);
    EXPECT_EQ(view_.pixelBuffer(), nullptr);
    EXPECT_TRUE(view_.picture().isNull());
}

// Counts the redraws the widgets of a window ask for (not the repaints that exposing the window
// brings).
class UpdateRequestCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

TEST_P(OVNOpenGLViewTest, AnEqualEffectRectLogsAndRedrawsOnce)
{
    int frames = 0;
    QObject::connect(&view_, &OVNOpenGLView::frameDrawn, [&frames] { ++frames; });
    const auto waitForFrame = [&frames] {
        frames = 0;
        QElapsedTimer timer;
        timer.start();
        while (frames == 0 && timer.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        processEventsFor(100);
        return frames > 0;
    };
    view_.setPixelBuffer(bandedFrame(QSize(640, 480), 320, kBandB));
    ASSERT_TRUE(waitForFrame());
    UpdateRequestCounter updates;
    view_.window()->installEventFilter(&updates);
    LogCapture log;

    view_.setEffectRect(QRectF(160, 0, 320, 480));
    EXPECT_TRUE(waitForFrame());
    EXPECT_GE(updates.count, 1);
    updates.count = 0;
    view_.setEffectRect(QRectF(160, 0, 320, 480));
    processEventsFor(300);
    EXPECT_EQ(updates.count, 0) << "the equal rectangle asked for a redraw";

    EXPECT_EQ(LogCapture::lines().filter("setEffectRect").join('\n'),
        "-[OVNOpenGLView setEffectRect:] {{160, 0}, {320, 480}}");
}

struct PlacementCase {
    const char* name;
    bool fill;
    double relScale;
    QPointF anchor;
    // The picture's rectangle in grab coordinates (top left origin) and the view columns
    // where band A turns into B and B into C (-1 when the edge is outside the view).
    QRect picture;
    int edgeAB;
    int edgeBC;
};

class OVNOpenGLViewPlacementTest : public OVNOpenGLViewFixture,
                                   public ::testing::WithParamInterface<std::tuple<PlacementCase, ViewDrawing>> {
protected:
    OVNOpenGLViewPlacementTest()
        : OVNOpenGLViewFixture(std::get<1>(GetParam()))
    {
    }
};

TEST_P(OVNOpenGLViewPlacementTest, PictureLandsOnTheDestinationRectangle)
{
    const PlacementCase& c = std::get<0>(GetParam());
    fill_ = c.fill;
    view_.setImage(bandedPicture());
    view_.setRelScale(c.relScale);
    view_.setAnchor(c.anchor);
    const QImage image = grab();
    const QRect visible = c.picture.intersected(QRect(0, 0, 960, 720));
    const int middleRow = visible.center().y();

    if (visible.top() > 0) {
        EXPECT_TRUE(pixelIs(image, 480, visible.top() - 1, kBackground));
        EXPECT_TRUE(pixelIs(image, 480, visible.bottom() + 1, kBackground));
    }
    if (c.picture.top() >= 0) {
        EXPECT_TRUE(pixelIs(image, visible.left(), visible.top(), kTop));
    }
    EXPECT_TRUE(pixelIs(image, visible.left(), visible.bottom(), kBandA));
    if (c.edgeAB >= 0) {
        EXPECT_TRUE(pixelIs(image, c.edgeAB - 2, middleRow, kBandA));
        EXPECT_TRUE(pixelIs(image, c.edgeAB + 2, middleRow, kBandB));
    }
    if (c.edgeBC >= 0) {
        EXPECT_TRUE(pixelIs(image, c.edgeBC - 2, middleRow, kBandB));
        EXPECT_TRUE(pixelIs(image, c.edgeBC + 2, middleRow, kBandC));
        EXPECT_TRUE(pixelIs(image, visible.right(), middleRow, kBandC));
    } else {
        EXPECT_TRUE(pixelIs(image, visible.right(), middleRow, kBandB));
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, OVNOpenGLViewPlacementTest,
    ::testing::Combine(
        ::testing::Values(
            // k = 0.5: (0, 90, 960, 540); the bands end at 240 and 480.
            PlacementCase { "fit", false, 1.0, { 0.5, 0.5 }, QRect(0, 90, 960, 540), 240, 480 },
            // k = 2/3: 1280 × 720 from x = -160; the bands end at 160 and 480.
            PlacementCase { "fill", true, 1.0, { 0.5, 0.5 }, QRect(-160, 0, 1280, 720), 160, 480 },
            // k = 1: the picture's x = 480 (a quarter) at the view's centre, only bands A and B seen.
            PlacementCase { "zoom2_quarter", false, 2.0, { 0.25, 0.5 }, QRect(0, -180, 1920, 1080), 480, -1 }),
        ::testing::Values(ViewDrawing::Painter, ViewDrawing::OpenGL)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + drawingName(std::get<1>(info.param));
    });

// The two paths side by side on a picture with smooth gradients and hard edges, scaled down,
// zoomed in off centre and rotated: every pixel within a few grey levels of the other path's.
struct ComparisonCase {
    const char* name;
    bool fill;
    double relScale;
    QPointF anchor;
    QRectF effectRect;
};

class OVNOpenGLViewComparisonTest : public ::testing::TestWithParam<ComparisonCase> { };

QImage gradientPicture()
{
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(x * 255 / 1919, y * 255 / 1079, (x / 240 + y / 135) % 2 ? 230 : 30);
    }
    return picture;
}

TEST_P(OVNOpenGLViewComparisonTest, BothPathsShowTheSamePicture)
{
    const ComparisonCase& c = GetParam();
    const PixelBufferRef frame = PixelBuffer::create(1920, 1080);
    const QImage picture = gradientPicture();
    for (int y = 0; y < 1080; ++y)
        std::memcpy(frame->row(y), picture.constScanLine(y), 1920 * 4);

    std::vector<QImage> shots;
    for (const ViewDrawing drawing : { ViewDrawing::Painter, ViewDrawing::OpenGL }) {
        OVNOpenGLView view(nullptr, drawing);
        view.setFitModeSource([fill = c.fill] { return fill ? ViewFitMode::Fill : ViewFitMode::Fit; });
        view.resize(900, 640);
        view.setBackgroundColor(kBackground);
        view.setPixelBuffer(frame);
        view.setRelScale(c.relScale);
        view.setAnchor(c.anchor);
        view.setEffectRect(c.effectRect);
        view.show();
        processEventsFor(100);
        shots.push_back(view.grabPicture().convertToFormat(QImage::Format_RGB32));
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    int worst = 0;
    QPoint where;
    for (int y = 0; y < shots[0].height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shots[0].constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(shots[1].constScanLine(y));
        for (int x = 0; x < shots[0].width(); ++x) {
            // The chequer's hard edges may fall a fraction of a pixel apart: compare with the
            // closest of the other path's neighbours.
            int closest = 255;
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = std::clamp(x + dx, 0, shots[0].width() - 1);
                closest = std::min(closest,
                    std::max({ std::abs(qRed(a[x]) - qRed(b[nx])), std::abs(qGreen(a[x]) - qGreen(b[nx])),
                        std::abs(qBlue(a[x]) - qBlue(b[nx])) }));
            }
            if (closest > worst) {
                worst = closest;
                where = QPoint(x, y);
            }
        }
    }
    EXPECT_LE(worst, 4) << "at (" << where.x() << ", " << where.y() << ")";
}

INSTANTIATE_TEST_SUITE_P(Examples, OVNOpenGLViewComparisonTest,
    ::testing::Values(ComparisonCase { "fit", false, 1.0, { 0.5, 0.5 }, QRectF() },
        ComparisonCase { "fill_zoomed", true, 2.7, { 0.3, 0.6 }, QRectF() },
        ComparisonCase { "rotated_band", false, 1.0, { 0.5, 0.5 }, QRectF(656.25, 0, 607.5, 1080) }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vistrel
